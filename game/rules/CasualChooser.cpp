/*
 * Picks a chain by trying the candidates on copies of the board, merging and letting tiles fall
 * without a refill, and keeping the highest score. An empty chain comes back when ChainFinder
 * offers no candidate.
 */
#include "game/rules/CasualChooser.hpp"

#include "game/rules/ChainFinder.hpp"
#include "game/rules/GroupScore.hpp"
#include "game/rules/MoveSearch.hpp"

#include <limits>

Board::Chain CasualChooser::choose(const Board& board, int winning) {
    const std::vector<Board::Chain> candidates = ChainFinder::chains(board);
    Board::Chain best;
    double bestScore = std::numeric_limits<double>::lowest();
    // The candidates come highest value first, so a tie keeps the higher chain.
    for (const Board::Chain& chain : candidates) {
        const int made = board.value(chain.back()) + 1;
        // A chain of 8s makes a 9, so it is returned unscored when winning is 9; a winning of 0
        // turns this shortcut off.
        if (winning > 0 && made == winning)
            return chain;
        const double s = score(board, chain);
        if (s > bestScore) {
            bestScore = s;
            best = chain;
        }
    }
    return best;
}

double CasualChooser::score(const Board& board, const Board::Chain& chain) {
    Board after = board;
    const int made = board.value(chain.back()) + 1;
    after.merge(chain);
    after.fall();
    MoveSearch search;
    return GroupScore::of(after) + MadeWeight * made + (search.Exists(after) ? MoveLeftBonus : 0.0);
}
