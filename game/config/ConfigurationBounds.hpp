#pragma once

#include <cstddef>

// The bounds of the numbers a designer writes in the configuration and tutorial level assets.
// A value beyond them stops start-up with one line naming the file and the member. The game
// runs at every value inside them: its tests play boards at the small end, the benchmarks build
// and search boards of the largest size.
struct ConfigurationBounds {
    // Columns and rows of a board, normal or tutorial. 200 x 200 is the largest board the move
    // search benchmark plays.
    static constexpr int MinGridSize = 1;
    static constexpr int MaxGridSize = 200;
    // The lowest value a tile can be dealt, and one above the highest: tiles of 0 or less can
    // never make a chain, and a dealt 10 would win without a move.
    static constexpr int MinTileValue = 1;
    static constexpr int MaxRandRangeEnd = 10;
    // Characters of a mode's name: it is a button's caption on the new-game panel.
    static constexpr std::size_t MaxModeName = 12;
    // The highest value a tutorial board may show.
    static constexpr int MaxTutorialValue = 10;
    // Seconds of one animation step (a fall, a drop, a merge step, a hand move): 0 is instant,
    // and at the longest a move still settles within about a minute.
    static constexpr float MaxDuration = 5.0f;
    // Seconds of the screen timings that the game does not read.
    static constexpr float MaxScreenTime = 60.0f;
    // World units of the chain line's offset from its tiles.
    static constexpr float MaxLineOffset = 10.0f;
};
