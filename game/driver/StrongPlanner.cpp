#include "game/driver/StrongPlanner.hpp"

#include "game/board/GridController.hpp"
#include "game/rules/ChainFinder.hpp"
#include "game/rules/GroupScore.hpp"

#include <algorithm>
#include <limits>

namespace {

// Below every board that still has a move, whatever its tiles, and above.
constexpr double kLost = -1.0e9;
constexpr double kWon = 1.0e9;

bool holds(const Board& board, int value) {
    for (int x = 0; x < board.width(); ++x)
        for (int y = 0; y < board.height(); ++y)
            if (board.value({x, y}) >= value)
                return true;
    return false;
}

} // namespace

StrongPlanner::StrongPlanner(glm::ivec2 range, std::uint64_t seed, Settings settings)
    : m_range(range), m_dice(seed), m_settings(settings) {}

Board::Chain StrongPlanner::choose(const Board& board) {
    std::vector<Board::Chain> candidates = ChainFinder::chains(board);
    if (candidates.size() <= 1)
        return candidates.empty() ? Board::Chain() : candidates.front();
    // Drawn once per move and shared by every candidate, so they meet the same refills.
    const auto seed = static_cast<std::uint64_t>(m_dice.range(0, std::numeric_limits<int>::max()));
    // Only the first winning tile wins: once a game holds one, a 10 is a tile like any other.
    const bool canWin = !holds(board, GridController::WinningValue);
    std::size_t best = 0;
    double bestScore = std::numeric_limits<double>::lowest();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Board::Chain& chain = candidates[i];
        if (canWin && board.value(chain.back()) + 1 >= GridController::WinningValue)
            return chain;
        double score = 0.0;
        for (int s = 0; s < m_settings.samples; ++s)
            score += future(board, chain, canWin, seed + static_cast<std::uint64_t>(s));
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return candidates[best];
}

double StrongPlanner::future(const Board& start, const Board::Chain& chain, bool canWin,
                             std::uint64_t seed) const {
    Board board = start;
    Dice dice(seed);
    board.play(chain, dice, m_range);
    // Every board of the future is tested, the one after the last greedy move too.
    for (int step = 0;; ++step) {
        if (canWin && holds(board, GridController::WinningValue))
            return kWon / (step + 1);
        const Board::Chain next = ChainFinder::bestChain(board);
        if (next.empty())
            return kLost / (step + 1);
        if (step == m_settings.depth)
            return GroupScore::of(board);
        board.play(next, dice, m_range);
    }
}
