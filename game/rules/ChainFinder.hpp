#pragma once

#include "game/rules/Board.hpp"

#include <vector>

// Finds chains that a release accepts (Board's rule) on a board, for players that need a
// chain to draw: the bots, a hint.
//
// The search backtracks, with two bounds that keep it quick on any board: a group of equal
// connected tiles smaller than its value is never searched (it can hold no chain), and a search
// from one tile gives up after MaxStepsPerStart steps (a crafted board of thirty-one 31s would
// otherwise try every path). On the boards the game deals it never reaches that bound; where it
// does, a chain may be missed (MoveSearch answers whether one exists, exactly).
class ChainFinder {
public:
    using Chain = Board::Chain;

    static constexpr int MaxStepsPerStart = 4096;

    // The chain of the highest value on the board, searched from the cells in column-major order
    // (bottom-left first), in drawing order; empty when the board holds none.
    [[nodiscard]] static Chain bestChain(const Board& board);
    // At most one chain ending on each tile (the tile that rises), for every tile that can end
    // one: the candidate moves of a board, highest value first, each in drawing order.
    [[nodiscard]] static std::vector<Chain> chains(const Board& board);
    // A chain in drawing order that ends on cell; empty when none was found.
    [[nodiscard]] static Chain chainEndingOn(const Board& board, Board::Cell cell);
};
