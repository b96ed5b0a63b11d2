#include "tests/support/CraftedBoards.hpp"

#include "game/rules/Dice.hpp"

#include <algorithm>

namespace {

// 9 values in a 3 x 3 pattern: no two neighbours share one.
int background(Board::Cell cell) {
    return 100 + cell.x % 3 + 3 * (cell.y % 3);
}

Board filledBackground(int width, int height) {
    Board board(width, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            board.set({x, y}, background({x, y}));
    return board;
}

} // namespace

Board CraftedBoards::fishbone(int width, int height, int value) {
    Board board = filledBackground(width, height);
    const int spine = width / 2;
    for (int y = 0; y < height; ++y) {
        board.set({spine, y}, value);
        if (y % 2 == 0)
            for (int x = 0; x < width; ++x)
                board.set({x, y}, value);
    }
    return board;
}

int CraftedBoards::fishboneLongestPath(int width, int height) {
    // Out along a longer rib of the bottom row, through the spine and every first rib cell
    // beside it, and out along a longer rib of the top rib row: the spine with the first rib
    // cells has a path through all its cells between those two, and the rest of each rib hangs
    // on by one cell, so no path holds more.
    const int spine = width / 2;
    const int longer = std::max(spine, width - 1 - spine);
    const int firstCells = width - 1 - spine > 0 ? 2 : 1; // on each rib row
    const int ribRows = (height + 1) / 2;
    return height + ribRows * firstCells + 2 * (longer - 1);
}

Board CraftedBoards::chainOfLoops(int width, int height, int value) {
    Board board = filledBackground(width, height);
    const int middle = width / 2;
    for (int y = 0; y + 4 < height; y += 4) {
        board.set({middle, y}, value);
        board.set({middle, y + 4}, value);
        for (const int edge : {0, width - 1}) {
            const int step = edge < middle ? -1 : 1;
            for (int x = middle + step; x != edge + step; x += step) {
                board.set({x, y + 1}, value);
                board.set({x, y + 3}, value);
            }
            board.set({edge, y + 2}, value);
        }
    }
    return board;
}

Board CraftedBoards::random(int width, int height, int low, int high, std::uint64_t seed) {
    Dice dice(seed);
    Board board(width, height);
    board.refill(dice, {low, high});
    return board;
}
