#pragma once

// Small POSIX process helpers for the benchmark runner.
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

std::int64_t monotonicNs(); // CLOCK_MONOTONIC, the clock the program's launch report counts from

struct Child {
    pid_t pid = -1;
    int output = -1; // read end of the child's stdout when captured, else -1
};

// Starts `argv` (looked up in PATH) with `extraEnv` added to this process's environment.
std::optional<Child> spawnProcess(const std::vector<std::string>& argv,
                                  const std::vector<std::string>& extraEnv, bool captureStdout,
                                  bool quietStderr);

// The rest of the first line of `fd` that starts with `prefix`; nothing at end of output or timeout.
std::optional<std::string> readLineStartingWith(int fd, const std::string& prefix, int timeoutMs);

// Runs `measure` in a forked child and hands back its result. Every figure is taken in a fresh
// process, as at a real start, and the runner itself stays small: the peak memory the system
// reports for a launched program also takes in the peak of the process that launched it.
std::optional<double> inChild(const std::function<double()>& measure);

// An X display for the program: the one we run under, else a private Xvfb for the run.
class Display {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    bool ok() const;

private:
    pid_t m_xvfb = -1;
};
