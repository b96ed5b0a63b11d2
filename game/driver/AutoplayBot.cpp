#include "game/driver/AutoplayBot.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/config/LevelsConfiguration.hpp"
#include "game/driver/HeadlessGame.hpp"
#include "game/flow/GameManager.hpp"
#include "game/rules/CasualChooser.hpp"
#include "game/screens/FailGUI.hpp"
#include "game/screens/GUIScreen.hpp"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <ostream>

namespace {

// Turns also count screens answered, so a button that never takes cannot hold the bot.
constexpr int kMaxTurns = 2 * AutoplayBot::MaxMovesPerGame;
constexpr int kDismissAttempts = 5;
constexpr double kDismissWait = 1.0;
constexpr int kHighestNoted = 2 * GridController::WinningValue;
// A screen point in the bottom-left corner, below the board and clear of every button.
constexpr glm::vec2 kBesideTheBoard{5.0f, 5.0f};

} // namespace

AutoplayBot::AutoplayBot(HeadlessGame& game, std::optional<StrongPlanner> planner, bool stopAtWin,
                         bool casual)
    : m_game(game), m_planner(std::move(planner)), m_casual(casual), m_stopAtWin(stopAtWin) {}

AutoplayBot::GameResult AutoplayBot::playGame() {
    GameResult result;
    bool tappedBeside = false;
    Board beforeMove;
    m_game.gameManager().Progress.Winned = false;
    for (int turns = 0;; ++turns) {
        if (turns == kMaxTurns) {
            result.unfinished = true;
            break;
        }
        const Turn turn = waitForTurn();
        noteValues(result);
        if (turn == Turn::Lost) {
            if (const auto* fail =
                    m_game.openScreen(GUIScreenType::GameoverLose)->getComponent<FailGUI>())
                result.points = fail->PointsToShow;
            result.lost = true;
            dismiss(GUIScreenType::GameoverLose);
            return result;
        }
        if (turn == Turn::Won) {
            // The move that won may also have left no chain: its lose screen follows.
            result.won = true;
            dismiss(GUIScreenType::GameoverWin);
            continue;
        }
        if (turn == Turn::TimedOut) {
            result.unfinished = true;
            break;
        }
        // The board is at rest: a restart from here starts after a finished move, not during
        // one whose end checks are still to come.
        if ((m_stopAtWin && result.won) || result.moves >= MaxMovesPerGame)
            break;
        const Board values = m_game.grid().Values();
        if (beforeMove.width() > 0 && values == beforeMove) {
            // The game took the bot's last chain as no move at all: it would only be drawn
            // again, for ever.
            result.stuck = true;
            break;
        }
        const Board::Chain chain = choose(values);
        if (chain.empty()) {
            // A dealt board can hold no chain: as a player would, touch beside the board, a
            // release without a chain, so the game's end checks run and find the loss. If they
            // find a chain after all, it is one the bot's bounded search gave up on.
            if (tappedBeside) {
                result.unfinished = true;
                break;
            }
            m_game.tap(kBesideTheBoard);
            tappedBeside = true;
            continue;
        }
        tappedBeside = false;
        beforeMove = values;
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

Board::Chain AutoplayBot::choose(const Board& board) {
    if (m_planner)
        return m_planner->choose(board);
    if (!m_casual)
        return ChainFinder::bestChain(board);
    // Once the game holds a winning tile (a win continued), a 10 is a tile like any other.
    bool won = false;
    for (int x = 0; x < board.width(); ++x)
        for (int y = 0; y < board.height(); ++y)
            won = won || board.value({x, y}) >= GridController::WinningValue;
    return CasualChooser::choose(board, won ? 0 : GridController::WinningValue);
}

void AutoplayBot::noteValues(GameResult& result) const {
    const auto& numbers = m_game.grid().Numbers();
    for (int x = 0; x < numbers.width(); ++x)
        for (int y = 0; y < numbers.height(); ++y)
            if (const Number* tile = numbers(x, y)) {
                result.best = std::max(result.best, tile->Value());
                // Values far above a win are one crafted board's, not a figure to keep.
                if (tile->Value() <= kHighestNoted)
                    result.firstReached.try_emplace(tile->Value(), result.moves);
            }
}

AutoplayBot::Turn AutoplayBot::waitForTurn() {
    Turn turn = Turn::TimedOut;
    m_game.runUntil(
        [&] {
            if (screenReady(GUIScreenType::GameoverLose))
                turn = Turn::Lost;
            else if (screenReady(GUIScreenType::GameoverWin))
                turn = Turn::Won;
            else if (m_game.settled())
                turn = Turn::Move;
            return turn != Turn::TimedOut;
        },
        TurnTimeout);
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
        m_game.tap(*centre);
        (void)m_game.runUntil([&] { return !m_game.openScreen(type); }, kDismissWait);
    }
}

void AutoplayBot::play(const Board::Chain& chain) {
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
