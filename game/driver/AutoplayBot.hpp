#pragma once

#include "game/config/GUIScreenType.hpp"
#include "game/driver/StrongPlanner.hpp"
#include "game/rules/ChainFinder.hpp"

#include <glm/glm.hpp>

#include <map>
#include <optional>
#include <vector>

class HeadlessGame;

// The bot of numchain --autoplay (AutoplayCommand): plays whole normal games through the headless
// game and the real input path, one move per settled board. The simple bot, a hasty player, plays
// the chain of the highest value (ChainFinder); the casual one, a thoughtful casual player, looks
// one move ahead without guessing the new tiles (CasualChooser); the strong one, a skilled player,
// plans over sampled refills (StrongPlanner). Every game is a new player's first game: it can win.
// Win screens are continued (with stopAtWin the game ends once the board is at rest after the win);
// a lost game's restart button starts the next one.
class AutoplayBot {
public:
    struct GameResult {
        int moves = 0;
        int points = 0;
        int best = 0; // highest tile value the game reached
        // Each tile value the game showed, and the moves played before it first showed (the
        // values dealt at the start show after 0 moves).
        std::map<int, int> firstReached;
        bool won = false;
        bool lost = false;
        // The game left the board as it was after one of the bot's chains (it took the drag
        // as no move), so the game was ended there.
        bool stuck = false;
        // The bot could not play on, so the game was ended there: the board did not come to
        // rest in time, or it holds a chain that the bot's search gave up on.
        bool unfinished = false;
    };

    // Longer than any settling the game does (a restart clears the board tile by tile).
    static constexpr double TurnTimeout = 60.0;
    // A game that has run this many moves without a loss is ended with a restart.
    static constexpr int MaxMovesPerGame = 5000;
    // The screen on which the tile pitch is measured: a phone held upright.
    static constexpr glm::ivec2 PhoneScreen{390, 844};

    // The game must be loaded and its tutorial over (see skipTutorial). With a planner the bot
    // is the strong one, else the casual one when casual holds, else the simple one.
    explicit AutoplayBot(HeadlessGame& game, std::optional<StrongPlanner> planner = std::nullopt,
                         bool stopAtWin = false, bool casual = false);

    // Plays from the current board to the end of one game; the next game is being dealt when
    // this returns.
    [[nodiscard]] GameResult playGame();

    // Marks every tutorial level as done before the first frame, so play starts normal.
    static void skipTutorial(HeadlessGame& game);

private:
    // What the game waits for: a move on a board at rest, or an answer to a win or lose
    // screen; TimedOut when neither came in time.
    enum class Turn { Move, Won, Lost, TimedOut };

    [[nodiscard]] Turn waitForTurn();
    [[nodiscard]] bool screenReady(GUIScreenType type);
    [[nodiscard]] Board::Chain choose(const Board& board);
    void noteValues(GameResult& result) const;
    // Taps the screen's button until the screen closes.
    void dismiss(GUIScreenType type);
    void play(const Board::Chain& chain);
    void restart();

    HeadlessGame& m_game;
    std::optional<StrongPlanner> m_planner;
    bool m_casual = false;
    bool m_stopAtWin = false;
};
