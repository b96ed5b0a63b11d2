#pragma once

#include "game/rules/Board.hpp"

#include "engine/core/Component.hpp"
#include "engine/tween/TweenManager.hpp"

class GameManager;
class GridController;
class InputManager;
class TutorialController;

// The hint of normal play: when the board has rested IdleSeconds without a touch and the
// player's Hints switch is on, the tutorial's hand traces the chain that HintChain picks; any
// touch hides it, and the wait starts again when the board next rests. The wait is a delayed
// call, so a resting game sleeps until it is due.
class HintController : public engine::Component {
public:
    static constexpr float IdleSeconds = 8.0f;

    // The chain the hint shows on the board, in drawing order: the casual player's move
    // (CasualChooser); empty when the board holds none.
    [[nodiscard]] static Board::Chain HintChain(const Board& board);

    void Constructor(::GameManager* gameManager, ::GridController* gridController,
                     ::TutorialController* tutorialController);

    // The chain on show, in drawing order; empty when no hint shows.
    [[nodiscard]] const std::vector<glm::ivec2>& Shown() const;
    // Normal play, the switch on, and a board at rest that no finger touches.
    [[nodiscard]] bool CanShow() const;

protected:
    void inject(const engine::Container& c) override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void OnLockInput(bool locked);
    // The wait starts (again) from now.
    void Arm();
    void Disarm();
    // The player's switch for this game's mode.
    [[nodiscard]] bool HintsOn() const;
    void OnIdle();
    [[nodiscard]] InputManager* Input() const;

    ::GameManager* gameManager = nullptr;
    ::GridController* gridController = nullptr;
    ::TutorialController* tutorialController = nullptr;
    engine::TweenRef m_wait;
};
