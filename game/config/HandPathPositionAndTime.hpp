#pragma once

#include <glm/glm.hpp>

// One step of the tutorial hand's path.
struct HandPathPositionAndTime {
    glm::ivec2 HandDestination{0}; // board cell: column from the left, row from the bottom
    float Time = 0.0f;             // seconds for the move there, and for the pause after it
    bool isTap = false;            // pressed (dragging) during this move
};
