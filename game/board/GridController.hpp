#pragma once

#include "game/util/Array2D.hpp"

#include "engine/core/Component.hpp"

#include <glm/glm.hpp>

#include <vector>

class GameManager;
class GUIManager;
class Number;
class NumberFactory;

namespace engine {
class LineRenderer;
}

// Owns the board: the tile in every cell, every cell's resting world position and the best
// value on the board. Builds boards (random, restored or scripted), drops them in, lets tiles
// fall and refill after a move, searches for a legal move and tests for a win.
class GridController : public engine::Component {
public:
    struct BestNumberInfo {
        int bestNumber = 0;
        int Count = 0;
    };

    engine::LineRenderer* LineRenderer = nullptr; // for DebugShowList

    void Constructor(::GameManager* gameManager, NumberFactory* numberFactory,
                     ::GUIManager* guiManager);

    [[nodiscard]] Array2D<Number*>& Numbers() { return m_numbers; }
    [[nodiscard]] const Array2D<glm::vec3>& Positions() const { return m_positions; }
    [[nodiscard]] BestNumberInfo BestNumber() const { return m_bestNumber; }

    void BestNumberSearch();
    // Starts the restart routine: clears the board tile by tile and starts the next level.
    engine::RoutineHandle RestartLevel();
    // The fall routine and the refill routine; the release routine waits for each.
    engine::RoutineHandle MoveNumbersDown();
    engine::RoutineHandle FillEmptyFields();
    bool FindPath(Number* startNumber, std::vector<Number*>& path);

    // (The board helper completes the private part: GenerteGrid, CalculateCentroid,
    // MoveNewNumbersDown, MaxValueOnBoard, SetNormalColors, GetAroundNumbers,
    // CheckMovesExists, WinCheck, DebugShowList, the routines and the fields.)

private:
    Array2D<Number*> m_numbers;
    Array2D<glm::vec3> m_positions;
    BestNumberInfo m_bestNumber;
};
