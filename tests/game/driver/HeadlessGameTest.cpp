#include "game/driver/HeadlessGame.hpp"

#include "engine/core/Component.hpp"
#include "engine/input/InputSystem.hpp"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.hpp"

namespace {

// Reports what a game component sees of the pointer, and talks on the bus and the log.
struct Probe : engine::Component {
    int updates = 0;
    int quits = 0;
    bool wentDown = false;
    bool wentUp = false;
    glm::vec2 position{0.0f};

    void onUpdate() override {
        const auto& touch = scene().input().touchscreen();
        wentDown = touch.primaryTouchPress().wentDown();
        wentUp = touch.primaryTouchPress().wentUp();
        position = touch.primaryTouchPosition();
        if (++updates == 1) {
            scene().bus().broadcast("Ping", true, 3);
            engine::Log::debug("first frame");
            engine::Log::error("trouble");
        }
    }
    void onQuit() override { ++quits; }
};

class HeadlessGameTest : public ::testing::Test {
protected:
    HeadlessGame::Settings settings() const {
        HeadlessGame::Settings s;
        s.dataFolder = data.path().string();
        s.recording.echoLog = false;
        return s;
    }
    TempFolder data;
    Probe* probe = nullptr; // set by the loader, so declared before the game
    HeadlessGame game{settings(), [this](engine::Scene& scene, engine::Container&) {
                          scene.load([this](engine::Scene& s) {
                              probe = &s.createObject("probe").addComponent<Probe>();
                          });
                          return true;
                      }};
};

TEST_F(HeadlessGameTest, RunsWholeFramesOfTheFixedStep) {
    EXPECT_EQ(game.frameCount(), 0);
    EXPECT_EQ(probe->updates, 0);
    game.advance(0.5);
    EXPECT_EQ(game.frameCount(), 30);
    EXPECT_NEAR(game.time(), 0.5, 1e-5);
    game.advance(0.001);
    EXPECT_EQ(game.frameCount(), 31);
    game.frames(2);
    EXPECT_EQ(probe->updates, 33);

    int calls = 0;
    EXPECT_FALSE(game.runUntil([&] { return ++calls > 100; }, 1.0));
    EXPECT_EQ(game.frameCount(), 93);
    EXPECT_TRUE(game.runUntil([&] { return game.frameCount() == 95; }, 1.0));
    EXPECT_EQ(game.frameCount(), 95);
}

TEST_F(HeadlessGameTest, PointerReachesTheGameThroughTheTouchDevice) {
    game.pointerDown({10.0f, 20.0f});
    game.frame();
    EXPECT_TRUE(probe->wentDown);
    EXPECT_EQ(probe->position, glm::vec2(10.0f, 20.0f));
    game.pointerMove({30.0f, 40.0f});
    game.frame();
    EXPECT_FALSE(probe->wentDown);
    EXPECT_EQ(probe->position, glm::vec2(30.0f, 40.0f));
    game.pointerUp();
    game.frame();
    EXPECT_TRUE(probe->wentUp);
}

TEST_F(HeadlessGameTest, CollectsBroadcastsAndLogLinesUntilTaken) {
    game.frame();
    const auto events = game.takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Ping");
    EXPECT_EQ(events[0].args, nlohmann::json::parse("[true, 3]"));
    const auto log = game.takeLog();
    EXPECT_EQ(log.debug, std::vector<std::string>{"first frame"});
    EXPECT_EQ(log.error, std::vector<std::string>{"trouble"});

    game.frame();
    EXPECT_TRUE(game.takeEvents().empty());
    EXPECT_TRUE(game.takeLog().debug.empty());
}

TEST_F(HeadlessGameTest, QuitRunsTheQuitCallbacksOnce) {
    game.quit();
    game.quit();
    EXPECT_TRUE(game.quitted());
    EXPECT_EQ(probe->quits, 1);
}

} // namespace
