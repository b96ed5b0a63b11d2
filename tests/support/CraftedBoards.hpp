#pragma once

#include "game/rules/Board.hpp"

#include <cstdint>

// Boards built to be hard for a move search, for its tests and benchmarks. Every cell off the
// shape holds a value that no neighbour holds (100 and up: no chain).
class CraftedBoards {
public:
    // One value V on a spine (the middle column) and on ribs on both sides every second row
    // from the bottom, each rib as long as the board allows. A rib's outer cells hang on by one
    // cell each, so the longest path runs out along one rib, up the spine and out along another.
    [[nodiscard]] static Board fishbone(int width, int height, int value);
    // The cells of the longest path on fishbone(width, height, ...), for a width of 3 or more
    // and a height of 3 or more (two rib rows).
    [[nodiscard]] static int fishboneLongestPath(int width, int height);
    // Loops one after another up the middle column: a cell of the middle column every fourth
    // row, joined to the next one by a loop on the left and one on the right. A path through
    // has to choose one loop of each pair, and no bound sees that: a search that must rule out
    // a chain of nearly all its cells tries every choice.
    [[nodiscard]] static Board chainOfLoops(int width, int height, int value);
    // Every cell a value drawn uniformly from [low, high), from a seed.
    [[nodiscard]] static Board random(int width, int height, int low, int high, std::uint64_t seed);
};
