#pragma once

#include "game/util/Array2D.hpp"

#include <glm/glm.hpp>

#include <vector>

// The autoplay bots' search for moves on a board of values (0 for an empty cell): a chain the
// game resolves, that is v tiles of value v, each a neighbour (diagonals too) of the one
// before, each once. A single tile of value 1 is such a chain.
//
// The search backtracks, with two bounds that keep it quick on any board: a group of equal
// connected tiles smaller than its value is never searched (it can hold no chain), and a search
// from one tile gives up after MaxStepsPerStart steps (a crafted board of thirty-one 31s would
// otherwise try every path). On the boards the game deals it never reaches that bound.
class ChainFinder {
public:
    using Chain = std::vector<glm::ivec2>;

    static constexpr int MaxStepsPerStart = 4096;

    // The chain of the highest value on the board, searched from the cells in column-major order
    // (bottom-left first); empty when the board holds none.
    [[nodiscard]] static Chain bestChain(const Array2D<int>& values);
    // At most one chain ending on each tile (the tile that rises), for every tile that can end
    // one: the candidate moves of a board, highest value first.
    [[nodiscard]] static std::vector<Chain> chains(const Array2D<int>& values);
    // The size of each cell's group of equal connected tiles (0 for an empty cell).
    [[nodiscard]] static Array2D<int> groupSizes(const Array2D<int>& values);
};
