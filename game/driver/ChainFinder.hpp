#pragma once

#include "game/util/Array2D.hpp"

#include <glm/glm.hpp>

#include <vector>

// The autoplay bot's choice of move on a board of values (0 for an empty cell): a chain the
// game resolves, that is v tiles of value v, each a neighbour (diagonals too) of the one
// before, each once. A single tile of value 1 is such a chain.
class ChainFinder {
public:
    // The chain of the highest value on the board, searched from the cells in column-major order
    // (bottom-left first); empty when the board holds none. The search backtracks fully, so it
    // finds every chain the game's own move search finds, and more.
    [[nodiscard]] static std::vector<glm::ivec2> bestChain(const Array2D<int>& values);
};
