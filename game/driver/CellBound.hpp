#pragma once

// The fewest cells a board needs before a tile of some value can be made at all, when new tiles
// take values up to highestNew. A tile of v > highestNew needs v - 1 tiles of v - 1 on the board
// at once, built one after another: while the last of them is being built the others wait, so
// cells(v) = (v - 2) + cells(v - 1), and a tile that drops in needs one cell. With new tiles up
// to 5 a 10 needs 8 + 7 + 6 + 5 + 5 = 31 cells, one more than a 5 x 6 board has.
class CellBound {
public:
    // Values above this are not asked for (the sum would overflow long before).
    static constexpr int MaxValue = 1000;

    // The bound for value (1 to MaxValue) and highestNew (at least 1).
    [[nodiscard]] static int cellsFor(int value, int highestNew);
};
