#pragma once

// The game's sound effects.
enum class Sound {
    Select,  // a tile joins the chain; its pitch rises along the chain
    CutBack, // the chain is cut back to a tile already in it
    Merge,   // one merge step; its pitch rises with the step
    Reject,  // a released chain that does not resolve
    Land,    // new tiles land in a column
    Win,
    Lose,
    AnotherTen, // a later game's first 10
    NewTile,    // a tile above 10 higher than any before
};
