#include "game/driver/HeadlessGame.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/driver/AutoplayBot.hpp"
#include "game/flow/GameManager.hpp"
#include "game/rules/ChainFinder.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Component.hpp"
#include "engine/input/InputSystem.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>

#include "tests/support/GameplayAssets.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

// Reports what a game component sees of the pointer, and talks on the bus and the log.
struct Probe : engine::Component {
    int updates = 0;
    int quits = 0;
    bool wentDown = false;
    bool wentUp = false;
    glm::vec2 position{0.0f};

    // Press and release are read during the update because each is reported for a single frame; a
    // test that looked later would miss them.
    void onUpdate() override {
        const auto& touch = scene().input().touchscreen();
        wentDown = touch.primaryTouchPress().wentDown();
        wentUp = touch.primaryTouchPress().wentUp();
        position = touch.primaryTouchPosition();
        // Only the first update speaks, so a second frame gives the recorder nothing new and the
        // tests can tell drained entries from fresh ones.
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
        // Keeps the probe's lines out of the log of whoever starts the game; they are still
        // recorded for takeLog.
        s.recording.echoLog = false;
        return s;
    }
    // Declared before the game because settings() reads its path while the game is being
    // constructed, and so that the folder is removed only after the game is gone.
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
    // The probe already exists here with no frame run, so loading happens during construction and
    // does not count as an update.
    EXPECT_EQ(probe->updates, 0);
    game.advance(0.5);
    EXPECT_EQ(game.frameCount(), 30);
    EXPECT_NEAR(game.time(), 0.5, 1e-5);
    // A fraction of a step still costs a whole frame: 0.5 s gave 30 frames, and 0.001 s more makes
    // it 31.
    game.advance(0.001);
    EXPECT_EQ(game.frameCount(), 31);
    game.frames(2);
    EXPECT_EQ(probe->updates, 33);

    int calls = 0;
    // The condition would need 101 calls to hold, but one second allows only 60 frames, so the
    // time limit ends the run at 33 + 60 = 93.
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
    // The pointer is still held, yet the press is no longer reported: it belongs to the frame
    // before.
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

namespace {

// Plays one whole game on a data folder of its own, a frame at a time: on a settled board it
// drags the best chain, one cell a frame, and after every frame it notes the frame, the
// board's values and the score. The events and log lines of the game come last, so two players
// compare everything that showed.
class FramePlayer {
public:
    FramePlayer(std::uint32_t seed, const std::filesystem::path& assets)
        : m_game(settings(seed, m_data, assets)) {
        AutoplayBot::skipTutorial(m_game);
    }

    void step() {
        if (m_path.empty() && m_game.settled())
            m_path = ChainFinder::bestChain(m_game.grid().Values());
        if (!m_path.empty())
            feedPointer();
        m_game.frame();
        if (m_released)
            m_fewestTiles = std::min(m_fewestTiles, tileCount());
        std::string line = std::to_string(m_game.frameCount()) + ":";
        const Board board = m_game.grid().Values();
        for (int x = 0; x < board.width(); ++x)
            for (int y = 0; y < board.height(); ++y)
                line += " " + std::to_string(board.value({x, y}));
        m_trace.push_back(line + " points " + std::to_string(m_game.gameManager().Points()));
    }

    // The board has gained tiles since its fewest after the first release (a refill has placed
    // a column), and the board still runs a routine.
    [[nodiscard]] bool refilling() {
        return m_released && tileCount() > m_fewestTiles &&
               m_game.scene().routines().runningCount(m_game.grid()) != 0;
    }

    // Call once, at the end: takeLog empties the recorder, so a second record would lack the log
    // lines.
    [[nodiscard]] std::vector<std::string> record() {
        std::vector<std::string> all = m_trace;
        for (const auto& e : m_game.events())
            all.push_back(e.name + " " + e.args.dump() + " at " + std::to_string(e.time));
        const auto log = m_game.takeLog();
        all.insert(all.end(), log.debug.begin(), log.debug.end());
        all.insert(all.end(), log.error.begin(), log.error.end());
        return all;
    }

private:
    static HeadlessGame::Settings settings(std::uint32_t seed, const TempFolder& data,
                                           const std::filesystem::path& assets) {
        HeadlessGame::Settings s;
        s.seed = seed;
        s.dataFolder = data.path().string();
        s.assetsFolder = assets;
        s.recording.echoLog = false;
        return s;
    }
    [[nodiscard]] int tileCount() {
        int count = 0;
        const Board board = m_game.grid().Values();
        for (int x = 0; x < board.width(); ++x)
            for (int y = 0; y < board.height(); ++y)
                count += board.tile({x, y}) ? 1 : 0;
        return count;
    }
    void feedPointer() {
        if (m_next == m_path.size()) {
            m_game.pointerUp();
            m_path.clear();
            m_next = 0;
            m_released = true;
            return;
        }
        const glm::vec2 at = *m_game.cellToScreen(m_path[m_next]);
        if (m_next++ == 0)
            m_game.pointerDown(at);
        else
            m_game.pointerMove(at);
    }

    TempFolder m_data;
    HeadlessGame m_game;
    std::vector<glm::ivec2> m_path;
    std::size_t m_next = 0;
    bool m_released = false;
    int m_fewestTiles = std::numeric_limits<int>::max();
    std::vector<std::string> m_trace;
};

// Two games in one process, each with its own seed and assets folder (the second
// plays a smaller board with fewer values). The second starts while the first is in the middle
// of a refill; from then on they take turns frame by frame.
class TwoGamesTest : public ::testing::Test {
protected:
    // At 60 frames a second this is 15 seconds of game time.
    static constexpr int kFrames = 900;

    [[nodiscard]] std::unique_ptr<FramePlayer> first() const {
        return std::make_unique<FramePlayer>(7, NUMCHAIN_SOURCE_DIR "/assets");
    }
    [[nodiscard]] std::unique_ptr<FramePlayer> second() const {
        return std::make_unique<FramePlayer>(99, smallAssets.path());
    }

    // Takes ownership, so the player and its game are destroyed before the next one is built and
    // the reference runs never overlap.
    static std::vector<std::string> alone(std::unique_ptr<FramePlayer> player) {
        for (int i = 0; i < kFrames; ++i)
            player->step();
        return player->record();
    }

    const GameplayAssets smallAssets{4, 5, 1, 3};
};

TEST_F(TwoGamesTest, InterleavedFrameByFrameEachPlaysAsItDoesAlone) {
    const auto firstAlone = alone(first());
    const auto secondAlone = alone(second());

    // If both games played the same, one taking over the other's seed or assets would go unnoticed
    // below.
    ASSERT_NE(firstAlone, secondAlone);

    auto a = first();
    int framesA = 0;
    while (!a->refilling() && framesA < kFrames) {
        a->step();
        ++framesA;
    }
    ASSERT_LT(framesA, kFrames) << "the first game never refilled its board";
    auto b = second();
    // Each player still gets exactly kFrames steps. If the first refills after 120 frames, the two
    // alternate for 780 and the second plays its last 120 with the first idle but alive.
    for (int framesB = 0; framesA < kFrames || framesB < kFrames;) {
        if (framesA < kFrames) {
            a->step();
            ++framesA;
        }
        if (framesB < kFrames) {
            b->step();
            ++framesB;
        }
    }
    EXPECT_EQ(a->record(), firstAlone);
    EXPECT_EQ(b->record(), secondAlone);
}

} // namespace
