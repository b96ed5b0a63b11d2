#pragma once

#include <string>
#include <vector>

// Runs a program to its end with the given standard input, collecting its standard output and
// standard error and its exit status. The input is written whole before the output is read, so
// it must fit a pipe's buffer (64 KiB); the output may be of any length.
struct ChildProcess {
    int status = -1; // exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;

    [[nodiscard]] static ChildProcess
    run(const std::string& program, const std::vector<std::string>& args, const std::string& input);
};
