#pragma once

#include <chrono>
#include <string>
#include <vector>

// Runs a program to its end with the given standard input, collecting its standard output and
// standard error and its exit status. The input is written while the output is read, so either
// may be of any length. A program still running after the timeout (not reading its input,
// not ending its output, or not exiting after it) is killed, so that a hung child fails its
// test instead of stalling the suite.
struct ChildProcess {
    static constexpr std::chrono::milliseconds DefaultTimeout{60'000};

    int status = -1; // exit status, or -1 when the program did not exit normally
    bool timedOut = false;
    std::string out;
    std::string err;

    [[nodiscard]] static ChildProcess run(const std::string& program,
                                          const std::vector<std::string>& args,
                                          const std::string& input,
                                          std::chrono::milliseconds timeout = DefaultTimeout);
};
