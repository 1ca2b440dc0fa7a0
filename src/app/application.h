#pragma once

// The program's entry: application object, the six windows in order, the message loop.
// Returns the exit code (always 0).
int runNodrix(int argc, char* argv[]);
