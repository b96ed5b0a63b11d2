#include "game/driver/GameRecorder.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/context/Context.hpp"
#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

namespace {

// A game that nobody asks keeps only its latest broadcasts and log lines, in order; one that
// is asked in time loses none.
TEST(GameRecorderTest, KeepsTheLatestEntriesWithinItsLimit) {
    struct Case {
        const char* name;
        int written;
        std::size_t limit;
    } cases[] = {
        {"within the limit", 8, 8},
        {"just past it", 9, 8},
        {"far past it", 1000, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene scene;
        GameRecorder recorder(scene, {.echoLog = false, .limit = c.limit});
        {
            const engine::Context::Scope scope(scene.context());
            for (int i = 0; i < c.written; ++i) {
                scene.bus().broadcast("Count", i);
                engine::Log::debug(std::to_string(i));
            }
        }
        const std::vector<GameRecorder::Event> events = recorder.takeEvents();
        const GameRecorder::LogLines log = recorder.takeLog();
        ASSERT_FALSE(events.empty());
        EXPECT_LE(events.size(), c.limit);
        EXPECT_EQ(log.debug.size(), events.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            const int expected = c.written - static_cast<int>(events.size() - i);
            EXPECT_EQ(events[i].args, nlohmann::json::array({expected}));
            EXPECT_EQ(log.debug[i], std::to_string(expected));
        }
        if (c.written <= static_cast<int>(c.limit)) {
            EXPECT_EQ(events.size(), static_cast<std::size_t>(c.written));
        }
        EXPECT_TRUE(recorder.takeEvents().empty());
    }
}

// The browser page's console gets the game's lines through the starter's sink, each at its
// level, while the recorder keeps them for the log command.
TEST(GameRecorderTest, EchoesLinesWhereTheStartersGo) {
    engine::LogCapture starter;
    engine::Scene scene;
    GameRecorder recorder(scene, {});
    {
        const engine::Context::Scope scope(scene.context());
        engine::Log::debug("merged");
        engine::Log::error("trouble");
    }
    EXPECT_EQ(starter.debugLines(), std::vector<std::string>{"merged"});
    EXPECT_EQ(starter.errorLines(), std::vector<std::string>{"trouble"});
    EXPECT_EQ(recorder.takeLog().debug, std::vector<std::string>{"merged"});
}

} // namespace
