/*
 * Sums the scores of a board's groups tile by tile, so no group has to be tracked as visited.
 */
#include "game/rules/GroupScore.hpp"

#include <algorithm>

double GroupScore::of(const Board& board) {
    const std::vector<int> sizes = board.groupSizes();
    double score = 0.0;
    // Each tile adds its part of its group's score.
    for (int x = 0; x < board.width(); ++x)
        for (int y = 0; y < board.height(); ++y) {
            const int value = board.value({x, y});
            if (value < 1)
                continue;
            const double size = sizes[board.index({x, y})];
            const double share = std::min(1.0, size / value);
            // Dividing by size makes a group's tiles add up to one group score: four 8s give 0.25
            // * 8 / 4 = 0.5 each, 2 together.
            score += (share * share * value + (share >= 1.0 ? Movable : 0.0)) / size;
        }
    return score;
}
