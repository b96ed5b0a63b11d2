#pragma once

#include "engine/core/Component.hpp"

#include <glm/glm.hpp>

#include "game/config/HandPathPositionAndTime.hpp"

#include <cstdint>
#include <vector>

class GameManager;
class GridController;
class GUIManager;

namespace engine {
class SceneObject;
}

class TutorialLevelSO;

// Runs each tutorial level: fills the tutorial screen, has the board built from the level and
// walks a hand over the board along the level's path, showing the move the level asks for. In
// normal play the same hand shows a hint: a chain to draw (HintController decides when).
class TutorialController : public engine::Component {
public:
    // The hand's place relative to the cell it shows: below and to the right, so the finger
    // reaches up to the tile, and in front of everything on the board.
    static constexpr glm::vec2 HandOffset{0.5f, -1.0f};
    static constexpr float HandDepth = -10.0f;
    // Rotations about z of the pressed and the released pose, in degrees.
    static constexpr float PressedAngle = -35.0f;
    static constexpr float ReleasedAngle = -53.5f;
    // The hand's alpha while it shows the path.
    static constexpr float VisibleAlpha = 0.8f;

    void Constructor(::GameManager* gameManager, ::GUIManager* guiManager,
                     ::GridController* gridController);

    // Starts a tutorial level: the tutorial screen, the board, and a new hand for a board.
    void GenerateTutorialLevel(const TutorialLevelSO* tutorialLevel);

    // The hand guide: places the hand at the first path point, fades it in and then walks the
    // path over and over; only the next level's start stops it.
    engine::Routine Sequence();
    // The pressed and the released pose: a 0.3 s turn within a 0.4 s step.
    engine::Routine TapHand();
    engine::Routine UnTapHand();
    // Fades the alpha of the hand's sprite from its current value to value over duration
    // seconds of frames.
    engine::Routine SetHandVisible(float value, float duration);

    // Leaves the tutorial from whatever page it shows (its Skip button, and Escape, a phone's
    // back button), as soon as the board is at rest (board input is locked at once): the guide
    // stops, every level counts as
    // done and the board is cleared into normal play, which brings back the game in progress
    // when the tutorial was played again from the menu.
    void Skip();

    // The hand walks the chain (cells in drawing order) over the board, over and over, until
    // HideHint or the next tutorial level; a hint shown before is replaced.
    void ShowHint(const std::vector<glm::ivec2>& chain);
    void HideHint();
    // The chain the hint shows; empty when none shows.
    [[nodiscard]] const std::vector<glm::ivec2>& Hint() const { return m_hint; }

    // The current level's hand, or the hint's; null on a text page and before the first level
    // with a board.
    [[nodiscard]] engine::SceneObject* Hand() const;
    // Whether the guide last put the hand in its pressed pose; kept across levels.
    [[nodiscard]] bool IsTap() const { return isTap; }
    [[nodiscard]] bool GuideRunning() const { return handRoutine.isRunning(); }

    // Where the hand stands over a cell: the cell's resting position plus the offset, at the
    // hand's depth.
    [[nodiscard]] glm::vec3 HandPosition(glm::ivec2 cell) const;

protected:
    void inject(const engine::Container& c) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onUpdate() override;

private:
    // The board at rest: no move resolving, no restart, no tile moving.
    [[nodiscard]] bool CanSkip() const;

    engine::Routine TurnHand(bool pressed);
    // The guide over a path: places the hand at the first point, fades it in and walks the path
    // over and over.
    engine::Routine Walk(std::vector<HandPathPositionAndTime> path);
    // A new hand over the board, walking the path.
    void StartHand(std::vector<HandPathPositionAndTime> path);
    // Whether the level has a path and all its cells lie on the board just built.
    [[nodiscard]] bool PathFitsBoard(const TutorialLevelSO& level) const;
    // Stops the previous level's guide and removes its hand; running tweens are killed, not
    // completed.
    void RemoveHand();

    std::uint64_t hand = 0; // object id of the hand, 0 for none
    ::GameManager* gameManager = nullptr;
    ::GUIManager* guiManager = nullptr;
    ::GridController* gridController = nullptr;
    bool isTap = false;
    bool m_skipAsked = false;
    engine::RoutineHandle handRoutine;
    std::vector<glm::ivec2> m_hint;
};
