/*
 * Feeds hand-made game results to a report and checks the summary drawn from them: the win rate,
 * the two medians and the number of unfinished games.
 */
#include "game/driver/AutoplayReport.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Game = AutoplayBot::GameResult;

Game lost(int moves) {
    Game game;
    game.moves = moves;
    game.lost = true;
    return game;
}

// Won at move toWin (its first 10), the game over at moves.
Game won(int toWin, int moves) {
    Game game;
    game.moves = moves;
    game.won = true;
    // The moves to win come from the entry for 10, not from the 9 beside it.
    game.firstReached = {{9, 0}, {10, toWin}};
    return game;
}

TEST(AutoplayReportTest, TheSummaryCountsRatesAndMediansOverItsGames) {
    // A game that shows a 10 with no win screen (dealt after a win, say) is no win.
    Game tenWithoutAWin = lost(7);
    tenWithoutAWin.firstReached = {{10, 0}};
    Game unfinished;
    unfinished.moves = 5;
    unfinished.unfinished = true;
    // Moves 40, 10, 50, 20, 60 have 40 in the middle; the even set 10, 20, 40, 50 gives (20 + 40)
    // / 2 = 30. Without a win, or without a game, the median is null, not 0.
    struct Case {
        const char* name;
        std::vector<Game> games;
        double winRate;
        Json medianMoves;
        Json medianMovesToWin;
        int unfinished;
    } cases[] = {
        {"no games", {}, 0.0, Json(), Json(), 0},
        {"odd counts", {won(30, 40), lost(10), won(50, 50), lost(20), won(40, 60)}, 0.6, 40, 40, 0},
        {"even counts", {won(30, 40), lost(10), won(41, 50), lost(20)}, 0.5, 30.0, 35.5, 0},
        {"a 10 without a win", {tenWithoutAWin, won(9, 9), won(11, 11)}, 2.0 / 3.0, 9, 10.0, 0},
        {"an unfinished game", {unfinished, lost(3), lost(1)}, 0.0, 3, Json(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoplayReport report;
        for (const Game& game : c.games)
            (void)report.add(game);
        const Json summary = report.summary({});
        EXPECT_EQ(summary["games"], c.games.size());
        EXPECT_DOUBLE_EQ(summary["winRate"].get<double>(), c.winRate);
        // JSON numbers compare by value, so whether a median is stored as 9 or 9.0 makes no
        // difference.
        EXPECT_EQ(summary["medianMoves"], c.medianMoves);
        EXPECT_EQ(summary["medianMovesToWin"], c.medianMovesToWin);
        EXPECT_EQ(summary["unfinished"], c.unfinished);
    }
}

} // namespace
