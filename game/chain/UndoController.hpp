#pragma once

#include "game/util/Array2D.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Random.hpp"

#include <optional>

class GameManager;
class GridController;
class InputManager;
class LevelController;

// Takes back the last accepted move of normal play: the board's values, the score and the best
// score as they stood when its chain was released, and the random generator as it stood then,
// so that the same move deals the same new tiles again. One move deep: taking it back, a new
// board, a lost game or a move that reached a goal (a win, a later game's first 10, a new
// highest tile: those stay counted) forgets the move. Nothing of it is saved.
class UndoController : public engine::Component {
public:
    // How long a wish to take a move back waits for the board to come to rest (a tap on the
    // Undo button is also a touch of the board, which makes a move of its own).
    static constexpr double RequestWait = 3.0;

    void Constructor(::GameManager* gameManager, ::GridController* gridController,
                     ::LevelController* levelController);

    // Whether this game offers undo at all; the mode of play sets it (GameMode::Undo), as the
    // game starts and whenever the mode changes. Off forgets the move.
    [[nodiscard]] bool Allowed() const { return m_allowed; }
    void SetAllowed(bool allowed);
    // A move is kept that Undo() would take back.
    [[nodiscard]] bool HasMove() const { return m_before.has_value(); }
    // A move is kept and the board is at rest for a press: Undo() takes it back now.
    [[nodiscard]] bool CanUndo() const;
    // Takes the kept move back now; false (and nothing changes) when CanUndo() is false.
    bool Undo();
    // The Undo button: takes the move back as soon as the board is at rest, within RequestWait.
    void RequestUndo();

protected:
    void inject(const engine::Container& c) override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Before {
        Array2D<int> values;
        int points = 0;
        int bestPoints = 0;
        engine::Random::State random;
    };

    void OnChainReleased();
    void OnNewBoard(bool restore);
    void OnNewHighestTile(int value);
    void OnModeChange(bool changed);
    void Forget();
    void SetKept(std::optional<Before> before);
    // Shows what changed: the tiles whose value went back grow into their place.
    void RestoreBoard(const Array2D<int>& values);
    engine::Routine WaitAndUndo();
    [[nodiscard]] InputManager* Input() const;

    ::GameManager* gameManager = nullptr;
    ::GridController* gridController = nullptr;
    ::LevelController* levelController = nullptr;
    std::optional<Before> m_before;
    bool m_allowed = true;
    engine::RoutineHandle m_request;
};
