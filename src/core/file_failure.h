#pragma once

#include "core/failure.h"

// A failure on a file, worded the same everywhere: `action` ("Cannot open file"), the file's full
// path in quotes, then the system's reason. Example: Cannot open file "/x/y.med". No such file or
// directory
Failure fileFailure(const QString& action, const QString& path, const QString& reason);

// The full, native form of `path` as the user should see it in a message.
QString fullPathForMessage(const QString& path);
