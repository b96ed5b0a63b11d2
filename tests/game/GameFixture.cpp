/*
 * Starts a headless game on a test's own settings, plays it through pointer input and frames, and
 * reads back its board and events. startGame() reads the fixture's public settings while the scene
 * is loading, so a test sets them before the call; everything that touches the game needs that
 * call first. Input helpers run frames themselves, so the game has handled the input when they
 * return. Boards are written as rows from the top, while cells count y from the bottom.
 */
#include "tests/game/GameFixture.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/config/GUIConfiguration.hpp"
#include "game/flow/GameManager.hpp"
#include "game/scene/MainScene.hpp"
#include "game/screens/GUIScreen.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"

#include <cmath>

namespace {

// The longest settle() lets the game run, in seconds, before it records a failure.
constexpr double kSettleLimit = 30.0;

// Screens whose templates are not registered yet get a bare screen of the right type, so that
// the board's tests do not depend on the screens' content.
void registerMissingScreenTemplates() {
    for (const auto& screen : GUIConfiguration::Instance()->AllGUIScreens) {
        if (engine::TemplateRegistry::global().contains(screen.Template))
            continue;
        // Copied out of the loop because the template's function is kept in the registry and runs
        // later, when the loop's screen reference is gone.
        const GUIScreenType type = screen.ScreenType;
        engine::TemplateRegistry::global().add(screen.Template, [type](engine::SceneObject& root) {
            root.addComponent<engine::Canvas>();
            root.addComponent<engine::CanvasGroup>();
            root.addComponent<GUIScreen>().GUIScreenType = type;
        });
    }
}

} // namespace

GameFixture::GameFixture() = default;

GameFixture::~GameFixture() {
    // The scope was made from the context of the game's scene, so it has to go before the game
    // that owns that scene.
    m_gameScope.reset();
    m_game.reset();
    // The configuration may point at this test's tutorial; no later test may see it.
    Configuration::ClearCaches();
}

// Can be called again on a fixture that already has a game: the old scope and game are dropped, in
// that order, before the new game is built.
void GameFixture::startGame() {
    m_gameScope.reset();
    m_game.reset();
    HeadlessGame::Settings settings;
    settings.seed = kSeed;
    settings.dataFolder = dataFolder.path().string();
    settings.assetsFolder = assetsFolder;
    settings.refreshRate = refreshRate;
    // The tests read the log through their own capture.
    settings.recording.captureLog = false;
    m_game = std::make_unique<HeadlessGame>(
        settings, [this](engine::Scene& scene, engine::Container& container) {
            // Checked first because registering the screen templates dereferences this
            // configuration.
            if (!GUIConfiguration::Instance()) {
                ADD_FAILURE() << "no GUIConfiguration in " << assetsFolder;
                return false;
            }
            if (!tutorialFromAssets)
                LevelsConfiguration::Instance(&tutorial);
            if (const GameplayConfiguration* shipped = GameplayConfiguration::Instance()) {
                // The changes below go into the fixture's own copy. The configuration then points
                // at that member, so it must outlive the game's use of it.
                m_gameplay = *shipped;
                for (GameMode& mode : m_gameplay.Modes) {
                    mode.GridSize = boardSize;
                    mode.RandRange = newValues;
                }
                // Replaces the list after the loop, so modes given by a test keep their own grid
                // size and range; boardSize and newValues do not reach them.
                if (!modes.empty())
                    m_gameplay.Modes = modes;
                GameplayConfiguration::Instance(&m_gameplay);
            }
            registerMissingScreenTemplates();
            return loadMainScene(scene, container);
        });
    m_gameScope.emplace(m_game->scene().context());
    // A failed assertion only leaves this function: the hook and the first frame are skipped, but
    // the calling test goes on unless it checks for the failure.
    ASSERT_TRUE(m_game->loaded());
    // Lets a test change the loaded game before any frame has run.
    beforeFirstFrame();
    frames(1);
}

// Quits the running game and starts another on the same data folder and seed, so the new game
// finds whatever the old one saved.
void GameFixture::restartGame() {
    m_game->quit();
    startGame();
}

void GameFixture::frames(int n) {
    m_game->frames(n);
}

void GameFixture::advance(double seconds) {
    // Rounded, not cut off, since a quotient can fall just below a whole number: 0.3 / 0.1 is
    // 2.9999999999999996 in doubles and would lose a frame.
    frames(static_cast<int>(std::lround(seconds / kFrameStep)));
}

void GameFixture::settle() {
    // Also waits for the level start, and not for input: a win or lose screen keeps it locked.
    const bool quiet = m_game->runUntil(
        [&] { return !m_game->animating() && scene().routines().runningCount(game()) == 0; },
        kSettleLimit);
    // Not fatal, so the test runs on and its later checks may fail as well.
    if (!quiet)
        ADD_FAILURE() << "the game did not settle within " << kSettleLimit << " s";
}

glm::vec2 GameFixture::screenPoint(glm::ivec2 cell) const {
    // value() throws if the cell has no point on the screen, which ends the test there.
    return m_game->cellToScreen(cell).value();
}

void GameFixture::press(glm::ivec2 cell) {
    m_game->pointerDown(screenPoint(cell));
    frames(1);
}

void GameFixture::moveTo(glm::ivec2 cell) {
    movePointer(screenPoint(cell));
}

void GameFixture::movePointer(glm::vec2 screen) {
    m_game->pointerMove(screen);
    frames(1);
}

void GameFixture::release() {
    m_game->pointerUp();
    frames(1);
}

// Gives each step its own frame. The list must not be empty; a single cell is a press and a
// release with no move between them.
void GameFixture::drag(const std::vector<glm::ivec2>& cells) {
    press(cells.front());
    for (std::size_t i = 1; i < cells.size(); ++i)
        moveTo(cells[i]);
    release();
}

// Sends all the moves within one frame, as a fast pointer would, where drag() spends a frame on
// each. Pass down as false to continue a press that is already held; the pointer is not released
// here.
void GameFixture::sweep(const std::vector<glm::ivec2>& cells, bool down) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i == 0 && down)
            m_game->pointerDown(screenPoint(cells[i]));
        else
            m_game->pointerMove(screenPoint(cells[i]));
    }
    frames(1);
}

void GameFixture::tap(glm::vec2 screen) {
    m_game->pointerDown(screen);
    frames(1);
    m_game->pointerUp();
    frames(1);
}

void GameFixture::endChecks() {
    grid().FillEmptyFields();
}

// Builds a 6 by 5 board in which no two neighbours are equal, not even diagonally. With lowest 1
// the rows alternate between 1 2 1 2 1 and 3 4 3 4 3.
GameFixture::Rows GameFixture::quietBoard(int lowest) {
    Rows rows;
    for (int r = 0; r < 6; ++r) {
        const int a = lowest + (r % 2 == 0 ? 0 : 2);
        rows.push_back({a, a + 1, a, a + 1, a});
    }
    return rows;
}

void GameFixture::put(Rows& rows, glm::ivec2 cell, int value) {
    // Turns y from the bottom into a row from the top: with six rows, cell (2, 0) is rows[5][2].
    // The cell must lie on the board.
    rows[rows.size() - 1 - static_cast<std::size_t>(cell.y)][static_cast<std::size_t>(cell.x)] =
        value;
}

// Renumbers the tiles already on the board, so every cell must hold one and the rows must match
// the grid's size. A row of the wrong length stops it with the rows above already written.
void GameFixture::setBoard(const Rows& rowsFromTop) {
    Array2D<Number*>& numbers = grid().Numbers();
    ASSERT_EQ(static_cast<int>(rowsFromTop.size()), numbers.height());
    for (int r = 0; r < numbers.height(); ++r) {
        const auto& row = rowsFromTop[static_cast<std::size_t>(r)];
        ASSERT_EQ(static_cast<int>(row.size()), numbers.width()) << "row " << r;
        for (int x = 0; x < numbers.width(); ++x)
            numbers(x, numbers.height() - 1 - r)->SetNumber(row[static_cast<std::size_t>(x)]);
    }
}

// Gives the rows in the order setBoard() takes them, with 0 for a cell that has no tile.
GameFixture::Rows GameFixture::boardValues() const {
    const Array2D<Number*>& numbers = grid().Numbers();
    Rows rows;
    for (int y = numbers.height() - 1; y >= 0; --y) {
        auto& row = rows.emplace_back();
        for (int x = 0; x < numbers.width(); ++x)
            row.push_back(numbers(x, y) ? numbers(x, y)->Value() : 0);
    }
    return rows;
}

// Null for a cell with no tile.
Number* GameFixture::tile(glm::ivec2 cell) const {
    return grid().Numbers()(cell.x, cell.y);
}

std::vector<std::string> GameFixture::eventNames() const {
    std::vector<std::string> names;
    for (const BusEvent& e : events())
        names.push_back(e.name);
    return names;
}

int GameFixture::count(const std::string& name) const {
    int n = 0;
    for (const BusEvent& e : events())
        n += e.name == name ? 1 : 0;
    return n;
}

// Returns the index of the first match at or after from, or -1. A negative from counts as 0, and
// passing the last result plus one finds the next match.
int GameFixture::find(const std::string& name, int from) const {
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < events().size(); ++i)
        if (events()[i].name == name)
            return static_cast<int>(i);
    return -1;
}

GameManager& GameFixture::game() const {
    return m_game->gameManager();
}

GridController& GameFixture::grid() const {
    return m_game->grid();
}

LevelController& GameFixture::level() const {
    return m_game->levelController();
}

InputManager& GameFixture::input() const {
    return m_game->inputManager();
}

// Builds the path only; it does not check that the game has saved anything yet.
std::filesystem::path GameFixture::saveFile() const {
    return dataFolder.path() / "krelpp";
}
