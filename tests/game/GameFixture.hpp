#pragma once

#include "game/config/GameplayConfiguration.hpp"
#include "game/config/LevelsConfiguration.hpp"
#include "game/driver/HeadlessGame.hpp"

#include "engine/platform/Log.hpp"

#include "tests/support/TempFolder.hpp"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}
class GameManager;
class GridController;
class InputManager;
class LevelController;
class Number;

// The whole game, headless (a HeadlessGame): a HeadlessPlatform on a temporary data folder, a
// fixed seed, a fixed frame step of 1/60 s, the configuration from the source tree's assets but
// the tests' own board (boardSize, newValues), and the real pointer (the primary touch) aimed at
// the screen points of board cells.
//
//     TEST_F(GameFixture, ...) { drag({{0, 0}, {1, 1}}); settle(); EXPECT_...; }
//
// While a game runs, its context is current (see engine::Context). SetUp starts the game and
// runs its first frame; derived fixtures that prepare the data or
// assets folder first override SetUp and call startGame() themselves.
class GameFixture : public ::testing::Test {
protected:
    static constexpr float kFrameStep = 1.0f / 60.0f;
    static constexpr std::uint32_t kSeed = 12345;

    using BusEvent = HeadlessGame::Event;

    GameFixture();
    ~GameFixture() override;

    void SetUp() override { startGame(); }

    // Builds a new game on the data folder (seeded afresh) and runs its first frame.
    void startGame();
    // Called between loading the scene and its first frame (to add stand-ins, or listeners).
    virtual void beforeFirstFrame() {}
    // Ends the running game as the application would (quit), then starts a new one on the
    // same data folder.
    void restartGame();

    void frames(int n);
    void advance(double seconds);
    // Runs frames until the board's, the chain's and the game's routines have ended, no tile is
    // moving and no screen is fading; fails the test after 30 s of game time. (Input may stay
    // locked: a win or lose screen keeps it so.)
    void settle();

    // Pointer on a cell's resting place: press, move while pressed, release, and all three.
    void press(glm::ivec2 cell);
    void moveTo(glm::ivec2 cell);
    // The pressed pointer to any screen point (one frame).
    void movePointer(glm::vec2 screen);
    void release();
    void drag(const std::vector<glm::ivec2>& cells);
    // One frame in which the pointer passes the cells' resting places in order (as a quick
    // flick does between two frames); with down it goes down on the first.
    void sweep(const std::vector<glm::ivec2>& cells, bool down);
    // A press and release at a screen point (one frame each); near the corner it misses the
    // board, which makes a move with an empty chain.
    void tap(glm::vec2 screen = {5.0f, 5.0f});
    // The end of a move that emptied no cell, on the board as it stands: the refill routine,
    // which on a full board tests for a win and for a move left, then saves.
    void endChecks();
    // The screen point over a cell's resting position.
    [[nodiscard]] glm::vec2 screenPoint(glm::ivec2 cell) const;

    using Rows = std::vector<std::vector<int>>; // a board's values, rows from the top

    // A 5 x 6 board with no two equal neighbours (diagonals included), so it holds no move; its
    // values are lowest ... lowest + 3.
    [[nodiscard]] static Rows quietBoard(int lowest);
    // Sets the value of a cell (x, y counted from the bottom) of rows written from the top.
    static void put(Rows& rows, glm::ivec2 cell, int value);

    // Sets every tile's value at once, rows given from the top as on a designer's sheet; the
    // size must be the board's.
    void setBoard(const Rows& rowsFromTop);
    // Values of the board, rows from the top (0 for an empty cell).
    [[nodiscard]] Rows boardValues() const;
    [[nodiscard]] Number* tile(glm::ivec2 cell) const;

    // Bus events recorded since the game started (or clearEvents).
    [[nodiscard]] const std::vector<BusEvent>& events() const { return m_game->events(); }
    [[nodiscard]] std::vector<std::string> eventNames() const;
    [[nodiscard]] int count(const std::string& name) const;
    // Index of the first event of that name at or after from; -1 when there is none.
    [[nodiscard]] int find(const std::string& name, int from = 0) const;
    void clearEvents() { m_game->clearEvents(); }

    [[nodiscard]] engine::Scene& scene() const { return m_game->scene(); }
    [[nodiscard]] engine::HeadlessPlatform& platform() const { return m_game->platform(); }
    [[nodiscard]] GameManager& game() const;
    [[nodiscard]] GridController& grid() const;
    [[nodiscard]] LevelController& level() const;
    [[nodiscard]] InputManager& input() const;
    [[nodiscard]] std::filesystem::path saveFile() const;

    TempFolder dataFolder;
    // The assets folder the game reads its configuration from.
    std::filesystem::path assetsFolder = NUMCHAIN_SOURCE_DIR "/assets";
    // The tutorial the next startGame() plays: none by default, so that a test begins in
    // normal play. A tutorial test lists its own levels here, or sets tutorialFromAssets to play
    // the levels of the assets folder.
    LevelsConfiguration tutorial;
    bool tutorialFromAssets = false;
    // The normal board the next startGame() deals, whatever the assets ship: 5 x 6, new tiles
    // 1 to 5 (RandRange [1, 6)), the board the tests' scripted boards are written for.
    // Every mode of the assets deals this board.
    glm::ivec2 boardSize{5, 6};
    glm::ivec2 newValues{1, 6};
    // The modes the next startGame() offers instead, when a test lists them.
    std::vector<GameMode> modes;
    engine::LogCapture log;
    // The display's refresh rate the headless platform reports.
    int refreshRate = 60;

private:
    // The assets' gameplay settings with boardSize and newValues (or modes).
    GameplayConfiguration m_gameplay;
    std::unique_ptr<HeadlessGame> m_game;
    // The test's code runs in the game's context, as the game's own code does: what it reads of
    // the configuration, the templates or the save file is the game's.
    std::optional<engine::Context::Scope> m_gameScope;
};
