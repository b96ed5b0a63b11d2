#include "tests/support/ChildProcess.hpp"

#include <gtest/gtest.h>

#include <chrono>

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

TEST(ChildProcessTest, KillsAProgramThatOutlivesItsTimeout) {
    const ChildProcess child =
        ChildProcess::run("/bin/sh", {"-c", "echo started; exec sleep 30"}, "", 300ms);
    EXPECT_TRUE(child.timedOut);
    EXPECT_EQ(child.status, -1);
    EXPECT_EQ(child.out, "started\n");
}

} // namespace
