#include "game/driver/AutoplayBot.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/config/LevelsConfiguration.hpp"
#include "game/driver/ChainFinder.hpp"
#include "game/driver/DriverOptions.hpp"
#include "game/driver/HeadlessGame.hpp"
#include "game/driver/ScratchFolder.hpp"
#include "game/flow/GameManager.hpp"
#include "game/screens/FailGUI.hpp"
#include "game/screens/GUIScreen.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <ostream>

namespace {

// Longer than any settling the game does (a restart clears the board tile by tile).
constexpr double kTurnTimeout = 60.0;
constexpr int kDismissAttempts = 5;
constexpr double kDismissWait = 1.0;

Array2D<int> valuesOf(GridController& grid) {
    const auto& numbers = grid.Numbers();
    Array2D<int> values(numbers.width(), numbers.height(), 0);
    for (int x = 0; x < numbers.width(); ++x)
        for (int y = 0; y < numbers.height(); ++y)
            if (const Number* tile = numbers(x, y))
                values(x, y) = tile->Value();
    return values;
}

nlohmann::ordered_json resultJson(int index, const AutoplayBot::GameResult& r) {
    nlohmann::ordered_json j;
    j["game"] = index;
    j["moves"] = r.moves;
    j["points"] = r.points;
    j["best"] = r.best;
    j["won"] = r.won;
    j["lost"] = r.lost;
    return j;
}

} // namespace

int AutoplayBot::run(const DriverOptions& options, std::ostream& out) {
    std::optional<ScratchFolder> scratch;
    if (options.dataFolder.empty() && scratch.emplace().path().empty())
        return 1;
    HeadlessGame::Settings settings;
    settings.seed = options.seed;
    settings.dataFolder = scratch ? scratch->path() : options.dataFolder;
    settings.assetsFolder = options.assetsFolder;
    settings.fps = options.fps;
    settings.recordEvents = false;
    settings.echoLog = false;
    HeadlessGame game(settings);
    if (!game.loaded()) {
        for (const std::string& line : game.takeLog().error)
            std::cerr << "[error] " << line << '\n';
        return 1;
    }
    // The games read the configuration between frames.
    const engine::Context::Scope scope(game.scene().context());
    skipTutorial(game);

    AutoplayBot bot(game);
    const auto started = std::chrono::steady_clock::now();
    long long moves = 0;
    long long points = 0;
    int best = 0;
    int wins = 0;
    int losses = 0;
    for (int i = 1; i <= options.games; ++i) {
        const GameResult r = bot.playGame();
        (void)game.takeLog(); // "Win" and "Fail" lines, one per game: nobody reads them here
        moves += r.moves;
        points += r.points;
        best = std::max(best, r.best);
        wins += r.won ? 1 : 0;
        losses += r.lost ? 1 : 0;
        out << resultJson(i, r).dump() << '\n';
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    nlohmann::ordered_json summary;
    summary["summary"] = true;
    summary["games"] = options.games;
    summary["moves"] = moves;
    summary["meanMoves"] = static_cast<double>(moves) / options.games;
    summary["meanPoints"] = static_cast<double>(points) / options.games;
    summary["bestValue"] = best;
    summary["wins"] = wins;
    summary["losses"] = losses;
    summary["gameSeconds"] = game.time();
    summary["frames"] = game.frameCount();
    summary["wallSeconds"] = wall;
    summary["movesPerSecond"] = wall > 0.0 ? static_cast<double>(moves) / wall : 0.0;
    summary["framesPerSecond"] = wall > 0.0 ? static_cast<double>(game.frameCount()) / wall : 0.0;
    out << summary.dump() << std::endl;
    game.quit();
    return 0;
}

AutoplayBot::GameResult AutoplayBot::playGame() {
    GameResult result;
    // Turns also count screens answered, so a button that never takes cannot hold the bot.
    for (int turns = 0; result.moves < MaxMovesPerGame && turns < 2 * MaxMovesPerGame; ++turns) {
        const Turn turn = waitForTurn();
        result.best = std::max(result.best, m_game.grid().BestNumber().bestNumber);
        if (turn == Turn::Lost) {
            if (const auto* fail =
                    m_game.openScreen(GUIScreenType::GameoverLose)->getComponent<FailGUI>())
                result.points = fail->PointsToShow;
            result.lost = true;
            dismiss(GUIScreenType::GameoverLose);
            return result;
        }
        if (turn == Turn::Won) {
            result.won = true;
            dismiss(GUIScreenType::GameoverWin);
            continue;
        }
        const std::vector<glm::ivec2> chain = turn == Turn::Move
                                                  ? ChainFinder::bestChain(valuesOf(m_game.grid()))
                                                  : std::vector<glm::ivec2>();
        if (chain.empty())
            break;
        play(chain);
        ++result.moves;
    }
    result.points = m_game.gameManager().Points();
    restart();
    return result;
}

void AutoplayBot::skipTutorial(HeadlessGame& game) {
    const engine::Context::Scope scope(game.scene().context());
    game.gameManager().Progress.tutorialLevel =
        std::max(game.gameManager().Progress.tutorialLevel,
                 static_cast<int>(LevelsConfiguration::Instance()->AllLevels.size()));
}

AutoplayBot::Turn AutoplayBot::waitForTurn() {
    Turn turn = Turn::Stuck;
    m_game.runUntil(
        [&] {
            if (screenReady(GUIScreenType::GameoverLose))
                turn = Turn::Lost;
            else if (screenReady(GUIScreenType::GameoverWin))
                turn = Turn::Won;
            else if (m_game.settled())
                turn = Turn::Move;
            return turn != Turn::Stuck;
        },
        kTurnTimeout);
    return turn;
}

bool AutoplayBot::screenReady(GUIScreenType type) {
    const GUIScreen* screen = m_game.openScreen(type);
    return screen && !screen->isFading();
}

void AutoplayBot::dismiss(GUIScreenType type) {
    // A tap can be lost (the UI input lock after an earlier tap): tap again until the screen
    // closes, a few times at most.
    for (int attempt = 0; attempt < kDismissAttempts && m_game.openScreen(type); ++attempt) {
        const auto centre = m_game.buttonCentre(type);
        if (!centre)
            return;
        m_game.pointerDown(*centre);
        m_game.frame();
        m_game.pointerUp();
        m_game.frame();
        (void)m_game.runUntil([&] { return !m_game.openScreen(type); }, kDismissWait);
    }
}

void AutoplayBot::play(const std::vector<glm::ivec2>& chain) {
    m_game.pointerDown(*m_game.cellToScreen(chain.front()));
    m_game.frame();
    for (std::size_t i = 1; i < chain.size(); ++i) {
        m_game.pointerMove(*m_game.cellToScreen(chain[i]));
        m_game.frame();
    }
    m_game.pointerUp();
    m_game.frame();
}

void AutoplayBot::restart() {
    // What the lose screen's restart button does, for a game that does not end by itself.
    m_game.gameManager().ClearSaveData();
    m_game.grid().RestartLevel();
}
