#pragma once

#include "game/screens/GUIScreenType.hpp"

#include <glm/glm.hpp>

#include <iosfwd>
#include <vector>

class HeadlessGame;
struct DriverOptions;

// numchain --autoplay GAMES: plays whole normal games through the headless game and the real
// input path, one move per settled board, choosing the chain of the highest value
// (ChainFinder). Win screens are continued; a lost game's restart button starts the next one.
class AutoplayBot {
public:
    struct GameResult {
        int moves = 0;
        int points = 0;
        int best = 0; // highest tile value the game reached
        bool won = false;
        bool lost = false;
    };

    // A game that has run this many moves without a loss is ended with a restart.
    static constexpr int MaxMovesPerGame = 5000;

    // The game must be loaded and its tutorial over (see skipTutorial).
    explicit AutoplayBot(HeadlessGame& game) : m_game(game) {}

    // Plays from the current board to the end of one game; the next game is being dealt when
    // this returns.
    [[nodiscard]] GameResult playGame();

    // Marks every tutorial level as done before the first frame, so play starts normal.
    static void skipTutorial(HeadlessGame& game);

    // One JSON line per game and a summary line on out; the process's exit status.
    [[nodiscard]] static int run(const DriverOptions& options, std::ostream& out);

private:
    enum class Turn { Move, Won, Lost, Stuck };

    [[nodiscard]] Turn waitForTurn();
    [[nodiscard]] bool screenReady(GUIScreenType type);
    // Taps the screen's button until the screen closes.
    void dismiss(GUIScreenType type);
    void play(const std::vector<glm::ivec2>& chain);
    void restart();

    HeadlessGame& m_game;
};
