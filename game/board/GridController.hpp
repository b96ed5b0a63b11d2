#pragma once

#include "game/flow/SavedBoard.hpp"
#include "game/rules/Board.hpp"
#include "game/rules/MoveSearch.hpp"
#include "game/util/Array2D.hpp"

#include "engine/core/Component.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

class GameManager;
class ScreenRequests;
class Number;
class NumberFactory;

namespace engine {
class LineRenderer;
}

// Owns the board: the tile in every cell, every cell's resting world position and the best
// value on the board. Builds boards (random, restored or scripted), drops them in, lets tiles
// fall and refill after a move, searches for a legal move and tests for a win.
class GridController : public engine::Component, public SavedBoard {
public:
    // The first tile of this value wins the game; in each later game it is a goal again.
    static constexpr int WinningValue = 10;

    struct BestNumberInfo {
        int bestNumber = 0;
        int Count = 0;
    };

    engine::LineRenderer* LineRenderer = nullptr; // for DebugShowList

    void Constructor(::GameManager* gameManager, NumberFactory* numberFactory,
                     ScreenRequests* screens);

    [[nodiscard]] Array2D<Number*>& Numbers() { return m_numbers; }
    [[nodiscard]] const Array2D<Number*>& Numbers() const { return m_numbers; }
    [[nodiscard]] const Array2D<glm::vec3>& Positions() const { return m_positions; }
    // The tiles' values as the rules see them (an empty cell where there is no tile).
    [[nodiscard]] Board Values() const;
    [[nodiscard]] BestNumberInfo BestNumber() const { return m_bestNumber; }
    [[nodiscard]] std::vector<GridSave> BoardToSave() const override;
    // Columns x rows of the board on screen: the cells built, or before the first build the
    // level's (BoardSize). The one answer to the board's size outside this class.
    [[nodiscard]] glm::ivec2 Cells() const;
    // True from the start of the restart routine until it hands over to the next level.
    [[nodiscard]] bool IsRestarting() const { return m_restarting; }
    // True while a board is cleared for the next level or dropped in, until its last column
    // has been let go.
    [[nodiscard]] bool IsDealing() const { return m_restarting || m_droppingIn; }
    // Whether a tile on the board is still being moved, turned or faded by a tween (new tiles
    // still fall for a while after board input comes back).
    [[nodiscard]] bool TilesMoving() const;

    void BestNumberSearch();
    // Starts the restart routine: clears the board tile by tile and starts the next level;
    // beforeNextLevel, when given, runs just before the record is cleared for it.
    engine::RoutineHandle RestartLevel(std::function<void()> beforeNextLevel = {});
    // The fall routine and the refill routine; the release routine waits for each.
    engine::RoutineHandle MoveNumbersDown();
    engine::RoutineHandle FillEmptyFields();
    // Whether a chain that a release would accept can still be drawn (MoveSearch); public so
    // that tools and benchmarks can ask without playing a move. A board the search gives up on
    // (a crafted one) counts as one with a move, with one line in the log.
    [[nodiscard]] bool CheckMovesExists();
    // Diagnostic: draws the tiles' cells with LineRenderer and logs "[value] | (x, y) -> ...".
    void DebugShowList(const std::vector<Number*>& values);

protected:
    void inject(const engine::Container& c) override;
    void onEnable() override;
    void onDisable() override;

private:
    // What the drop-in routine does once the last column is released.
    enum class AfterDropIn { Unlock, FallAndRefill, EndChecks };

    void GenerteGrid(bool restoreGrid);
    [[nodiscard]] glm::vec3 CalculateCentroid() const;
    engine::Routine MoveNewNumbersDown(AfterDropIn after);
    [[nodiscard]] int MaxValueOnBoard() const;
    void SetNormalColors();
    void WinCheck();

    engine::Routine FallRoutine();
    engine::Routine RefillRoutine();
    // The win test, then the move search: "Fail" when no chain is left, else input back; then
    // "SaveProgress".
    engine::Routine EndChecks();
    engine::Routine RestartRoutine(std::function<void()> beforeNextLevel);

    // Columns x rows of the board being played: the tutorial level's board or the mode's.
    [[nodiscard]] glm::ivec2 BoardSize() const;
    // Whether the stored board fits the configured size; a misfit is logged once.
    [[nodiscard]] bool StoredGridFits(glm::ivec2 size) const;
    // The values of a board being built: the tutorial level's, the stored ones or new ones.
    [[nodiscard]] Board DealtValues(glm::ivec2 size, bool restoreGrid) const;
    Number* PlaceNewNumber(int x, int y, const glm::vec3& position, int value);
    [[nodiscard]] const glm::vec3& RestingPosition(const Number* number) const;

    Array2D<Number*> m_numbers;
    Array2D<glm::vec3> m_positions;
    ::GameManager* gameManager = nullptr;
    ScreenRequests* screens = nullptr;
    NumberFactory* numberFactory = nullptr;
    BestNumberInfo m_bestNumber;
    MoveSearch m_moveSearch;
    bool m_restarting = false;
    bool m_droppingIn = false;
};
