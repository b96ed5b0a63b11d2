#pragma once

#include <glm/glm.hpp>

#include <string>

// One named board of normal play: its size, the values its new tiles take, and the helps it
// offers. The rules are the same in every mode.
struct GameMode {
    // A game with no mode stored (one saved before the modes came) goes on in this one.
    static constexpr const char* Classic = "Classic";
    // A new player's first game after the tutorial.
    static constexpr const char* Relaxed = "Relaxed";

    std::string Name;
    glm::ivec2 GridSize{0};  // (columns, rows)
    glm::ivec2 RandRange{0}; // values of random tiles: [x, y)
    // Whether a move can be taken back, and whether the hint is on until the player says.
    bool Undo = true;
    bool Hints = true;
};
