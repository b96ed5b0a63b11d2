/*
 * Starts from one cell and adds v - 2 for each value above highestNew; lower values need just one.
 */
#include "game/driver/CellBound.hpp"

#include <cassert>

int CellBound::cellsFor(int value, int highestNew) {
    assert(value >= 1 && value <= MaxValue && highestNew >= 1 &&
           "CellBound::cellsFor: value from 1 to MaxValue, highestNew at least 1");
    int cells = 1;
    for (int v = highestNew + 1; v <= value; ++v)
        cells += v - 2;
    return cells;
}
