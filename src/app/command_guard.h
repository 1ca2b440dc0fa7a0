#pragma once

#include <cstdio>
#include <functional>

class Prompts;

// The one place where a failure that stopped a command meets the user: the failure box shows its
// text and the program goes on. Used by command handlers and by the application's event dispatch.

// Runs `command`; returns true when it completed, false when a failure (or any exception) stopped
// it after being shown.
bool runGuarded(Prompts& prompts, const std::function<void()>& command);

// Shows the exception being handled in the failure box. Call only inside a catch block.
void reportCurrentException(Prompts& prompts);

// A failure that stopped the program from starting or running: shown in the failure box when
// there are prompts to show it, written to `stream` as well, since the box may not be seen (no
// display, a script). Returns the program's exit status for it, 1. Call only inside a catch block.
int reportFatalException(Prompts* prompts, std::FILE* stream = stderr);
