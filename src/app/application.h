#pragma once

// The program's entry: application object, the six windows in order, the message loop.
// Returns the exit status: 0, or 1 when a failure stopped the program from starting or running
// (shown in the failure box and on standard error).
int runNodrix(int argc, char* argv[]);
