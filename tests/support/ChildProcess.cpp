#include "tests/support/ChildProcess.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

void closeOnce(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Writes input to the child's standard input and reads its standard output, both as far as the
// child takes and gives them, from one poll() so that neither pipe can fill up and stall the
// other. Ends when the output is at its end and the input written whole, or refused (the child
// quit); false when the deadline came first.
bool exchange(int& in, int& out, const std::string& input, Clock::time_point deadline,
              std::string& output) {
    std::size_t written = 0;
    if (input.empty())
        closeOnce(in);
    char buffer[65536];
    while (in >= 0 || out >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        // A closed end is -1, which poll() passes over.
        pollfd p[2] = {{out, POLLIN, 0}, {in, POLLOUT, 0}};
        const int ready = ::poll(p, 2, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            throw std::runtime_error("ChildProcess::run: poll failed");
        if (p[1].revents != 0) {
            const ssize_t n = ::write(in, input.data() + written, input.size() - written);
            if (n >= 0)
                written += static_cast<std::size_t>(n);
            // A refused write: the child stopped reading (it quit).
            if (written == input.size() || (n < 0 && errno != EAGAIN && errno != EINTR))
                closeOnce(in);
        }
        if (p[0].revents != 0) {
            const ssize_t n = ::read(out, buffer, sizeof buffer);
            if (n > 0)
                output.append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                closeOnce(out);
        }
    }
    return true;
}

// Whether the child has exited by the deadline (left to be reaped): one that closed its output
// may still be running.
bool exitsBy(pid_t pid, Clock::time_point deadline) {
    for (;;) {
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == pid)
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace

ChildProcess ChildProcess::run(const std::string& program, const std::vector<std::string>& args,
                               const std::string& input, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // A program that quits before reading all its input must not take the test down with it.
    std::signal(SIGPIPE, SIG_IGN);
    // Close-on-exec: the child keeps only the copies that become its standard streams, so the
    // output ends when it closes its standard output.
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("ChildProcess::run: no pipe");
    // Our end of the input never blocks: a child that does not read must not stop the clock.
    ::fcntl(in[1], F_SETFL, ::fcntl(in[1], F_GETFL) | O_NONBLOCK);
    // Standard error goes to a file, so that neither stream can fill up while the other is read.
    std::FILE* errFile = std::tmpfile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, ::fileno(errFile), 2);

    std::vector<std::string> argv0{program};
    argv0.insert(argv0.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argv0)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    if (spawned != 0)
        throw std::runtime_error("ChildProcess::run: cannot start " + program);

    ChildProcess result;
    result.timedOut =
        !exchange(in[1], out[0], input, deadline, result.out) || !exitsBy(pid, deadline);
    closeOnce(in[1]);
    closeOnce(out[0]);
    if (result.timedOut)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::rewind(errFile);
    result.err = readAll(::fileno(errFile));
    std::fclose(errFile);
    return result;
}
