#pragma once

// What the value entry dialog is open for.
enum ValueKind { vkInsertInside = 0, vkInsertAbove = 1, vkInsertBelow = 2, vkRename = 3 };
