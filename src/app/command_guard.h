#pragma once

#include <functional>

class Prompts;

// The one place where a failure that stopped a command meets the user: the failure box shows its
// text and the program goes on. Used by command handlers and by the application's event dispatch.

// Runs `command`; returns true when it completed, false when a failure (or any exception) stopped
// it after being shown.
bool runGuarded(Prompts& prompts, const std::function<void()>& command);

// Shows the exception being handled in the failure box. Call only inside a catch block.
void reportCurrentException(Prompts& prompts);
