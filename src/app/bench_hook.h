#pragma once

class QWidget;

// Launch measurement for the benchmark runner. When NODRIX_BENCH_T0 holds the runner's monotonic
// clock reading in nanoseconds, the first paint of `painted` (inside the shown main window
// `window`) prints "NODRIX_SHOWN ms=<elapsed since T0> caption=<window caption>" on stdout and
// ends the process at once. Without the variable it does nothing.
void installBenchHook(QWidget* window, QWidget* painted);
