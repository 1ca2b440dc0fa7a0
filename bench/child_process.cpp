/*
 * Wraps the POSIX calls the benchmark runner needs to start and watch other processes.
 * spawnProcess starts a program with posix_spawnp and, when asked, hands back the read end of a
 * pipe on its stdout. readLineStartingWith then scans that pipe under a deadline kept on
 * monotonicNs. inChild forks, runs a measurement in the child and carries the resulting double
 * back through a pipe. Display either keeps an existing DISPLAY or starts a private Xvfb, waits
 * until its socket accepts connections and sets DISPLAY, then stops it and clears DISPLAY when
 * destroyed.
 */
#include "child_process.h"

#include <QByteArray>
#include <QtGlobal>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// Nanoseconds on CLOCK_MONOTONIC: for example 2 s and 500 ns give 2000000500. Only differences
// between two readings are used.
std::int64_t monotonicNs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::optional<Child> spawnProcess(const std::vector<std::string>& argv,
                                  const std::vector<std::string>& extraEnv, bool captureStdout,
                                  bool quietStderr) {
    // Both ends stay -1 when stdout is not captured, so every later close is guarded by
    // captureStdout rather than by these values.
    int pipeFds[2] = {-1, -1};
    if (captureStdout && pipe(pipeFds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, the read end is dropped and stdout is pointed at the write end. The original
    // write descriptor is then closed, so only stdout holds the pipe.
    if (captureStdout) {
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    }
    if (quietStderr)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The argv strings are borrowed, not copied, so they must stay alive until posix_spawnp
    // returns, which holds within this call. The list ends with the nullptr that exec requires.
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // The extra entries come first, then every inherited one. envp is built only after envStrings
    // is complete, since growing the vector could move the strings' buffers and leave earlier
    // data() pointers dangling.
    std::vector<std::string> envStrings(extraEnv);
    for (char** env = environ; *env; ++env)
        envStrings.emplace_back(*env);
    std::vector<char*> envp;
    for (std::string& entry : envStrings)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    Child child;
    // posix_spawnp returns an error number rather than setting errno; any nonzero value is treated
    // as failure.
    const int failed = posix_spawnp(&child.pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must be closed, or reads on the pipe would never see end
    // of file after the child exits.
    if (captureStdout)
        close(pipeFds[1]);
    if (failed) {
        if (captureStdout)
            close(pipeFds[0]);
        return std::nullopt;
    }
    child.output = captureStdout ? pipeFds[0] : -1;
    return child;
}

// Only complete lines ending in a newline are matched, and the whole buffer is rescanned from the
// start after each read. For example, buffer "x\nAB12\n" with prefix "AB" gives "12". A final line
// with no newline is never returned.
std::optional<std::string> readLineStartingWith(int fd, const std::string& prefix, int timeoutMs) {
    std::string buffer;
    const std::int64_t deadline = monotonicNs() + std::int64_t(timeoutMs) * 1000000;
    for (;;) {
        for (std::size_t start = 0, end; (end = buffer.find('\n', start)) != std::string::npos;
             start = end + 1) {
            if (buffer.compare(start, prefix.size(), prefix) == 0)
                return buffer.substr(start + prefix.size(), end - start - prefix.size());
        }
        // The time left is rounded down to whole milliseconds, so under 1 ms left counts as
        // expired. poll returning 0 (timeout) or -1 (error) also ends the search.
        const std::int64_t left = (deadline - monotonicNs()) / 1000000;
        pollfd waiting{fd, POLLIN, 0};
        if (left <= 0 || poll(&waiting, 1, int(left)) <= 0)
            return std::nullopt;
        char chunk[4096];
        const ssize_t got = read(fd, chunk, sizeof chunk);
        // A result of 0 is end of file, meaning the child closed its stdout without printing the
        // line; a negative result is a read error.
        if (got <= 0)
            return std::nullopt;
        buffer.append(chunk, std::size_t(got));
    }
}

std::optional<double> inChild(const std::function<double()>& measure) {
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    // Flushing first keeps buffered stdout from being copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const double result = measure();
        const ssize_t written = write(fds[1], &result, sizeof result);
        // _exit skips atexit handlers and stdio flushing in the child. Status 1 marks a short
        // write, but the parent only checks the bytes it read.
        _exit(written == sizeof result ? 0 : 1);
    }
    close(fds[1]);
    double result = 0;
    // If the child dies before writing, its write end closes and the read returns 0, so got stays
    // false instead of blocking. If fork fails (pid < 0), the read and the wait are both skipped.
    const bool got = pid > 0 && read(fds[0], &result, sizeof result) == sizeof result;
    close(fds[0]);
    if (pid > 0)
        waitpid(pid, nullptr, 0);
    return got ? std::optional<double>(result) : std::nullopt;
}

// Xvfb reports its display number a moment before the first client can always connect.
static bool waitForXSocket(const std::string& number) {
    // Connects to the display's Unix socket every 20 ms for up to 10 s. A successful connect is
    // closed at once and means clients can now connect.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%s", number.c_str());
    const std::int64_t deadline = monotonicNs() + std::int64_t(10) * 1000000000;
    while (monotonicNs() < deadline) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        if (connected)
            return true;
        usleep(20000);
    }
    return false;
}

Display::Display() {
    // A DISPLAY that is already set is used as is, and m_xvfb stays -1 so the destructor leaves it
    // alone.
    if (ok())
        return;
    int fds[2];
    if (pipe(fds) != 0)
        return;
    // Xvfb picks a free display and reports its number on the descriptor we give it.
    const std::optional<Child> xvfb = spawnProcess(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"},
        {}, false, true);
    // The parent closes its write end, so the read below ends at end of file if Xvfb exits without
    // reporting a number.
    close(fds[1]);
    if (xvfb) {
        // m_xvfb is set as soon as Xvfb starts, so the destructor stops it even if no number
        // arrives or the socket never answers. In that case DISPLAY is never set and ok() stays
        // false.
        m_xvfb = xvfb->pid;
        std::string number;
        char c;
        // Reads one byte at a time up to the newline; a reported "99" makes DISPLAY ":99".
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        if (!number.empty() && waitForXSocket(number))
            qputenv("DISPLAY", QByteArray(":") + number.c_str());
    }
    close(fds[0]);
}

Display::~Display() {
    // Only a Display that started Xvfb stops it and clears DISPLAY; waitpid reaps it so no zombie
    // is left.
    if (m_xvfb > 0) {
        kill(m_xvfb, SIGTERM);
        waitpid(m_xvfb, nullptr, 0);
        qunsetenv("DISPLAY");
    }
}

bool Display::ok() const {
    // True whenever DISPLAY is non-empty, whether it was inherited or set by the constructor.
    return !qEnvironmentVariableIsEmpty("DISPLAY");
}
