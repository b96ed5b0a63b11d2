/*
 * Checks that log lines follow the context in scope: a context with its own sink gets its lines
 * there, and one without passes them to the capture that was in place around it.
 */
#include "engine/platform/Log.hpp"

#include "engine/context/Context.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Context;
using engine::Log;

TEST(LogTest, AGamesLinesGoToItsSinkElseToItsStarters) {
    engine::LogCapture outside;
    Context first, second;
    std::vector<std::string> firstLines;
    {
        const Context::Scope scope(first);
        // The line comes as a view, so the sink stores a copy.
        Log::setSink([&](Log::Level, std::string_view line) { firstLines.emplace_back(line); });
        Log::debug("from the first game");
    }
    {
        const Context::Scope scope(second);
        Log::error("from the second game");
    }
    Log::debug("from outside");

    EXPECT_EQ(firstLines, std::vector<std::string>{"from the first game"});
    EXPECT_EQ(outside.errorLines(), std::vector<std::string>{"from the second game"});
    EXPECT_EQ(outside.debugLines(), std::vector<std::string>{"from outside"});
}

} // namespace
