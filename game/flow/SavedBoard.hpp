#pragma once

#include "game/flow/GridSave.hpp"

#include <vector>

// What the flow of play stores of the board in the player's record; the board answers
// (GridController).
class SavedBoard {
public:
    // The board's values column by column; none before the first board is built.
    [[nodiscard]] virtual std::vector<GridSave> BoardToSave() const = 0;

protected:
    ~SavedBoard() = default;
};
