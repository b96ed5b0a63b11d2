#include "tests/support/ChildProcess.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono_literals;

TEST(ChildProcessTest, CollectsOutputAndStatusOfAProgramThatEnds) {
    const ChildProcess child =
        ChildProcess::run("/bin/sh", {"-c", "cat; echo oops >&2; exit 3"}, "hello\n");
    EXPECT_FALSE(child.timedOut);
    EXPECT_EQ(child.status, 3);
    EXPECT_EQ(child.out, "hello\n");
    EXPECT_EQ(child.err, "oops\n");
}

// Far more than a pipe holds each way: the input must go in while the output comes out.
TEST(ChildProcessTest, PassesAnInputOfManyPipeBuffersThroughAProgramThatEchoesIt) {
    std::string input;
    for (int i = 0; input.size() < 4u << 20; ++i)
        input += std::to_string(i) + '\n';
    const ChildProcess child = ChildProcess::run("/bin/cat", {}, input, 20s);
    EXPECT_FALSE(child.timedOut);
    EXPECT_EQ(child.status, 0);
    EXPECT_TRUE(child.out == input) << child.out.size() << " of " << input.size() << " bytes";
}

// However the program hangs, it is killed at the timeout, long before it would end by itself.
TEST(ChildProcessTest, KillsAProgramThatOutlivesItsTimeout) {
    const struct Case {
        const char* name;
        const char* script;
        std::string input;
        const char* out;
    } cases[] = {
        {"sleeps after its output", "echo started; exec sleep 30", "", "started\n"},
        {"never reads its input", "exec sleep 30", std::string(1 << 20, 'x'), ""},
        {"closes its output and sleeps", "echo started; exec >&-; exec sleep 30", "", "started\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        const ChildProcess child = ChildProcess::run("/bin/sh", {"-c", c.script}, c.input, 300ms);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
        EXPECT_TRUE(child.timedOut);
        EXPECT_EQ(child.status, -1);
        EXPECT_EQ(child.out, c.out);
    }
}

} // namespace
