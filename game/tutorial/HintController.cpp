/*
 * Waits for a quiet board and then has the tutorial controller's hand trace a chain. A LockInput
 * message with false starts the wait; one with true, or a new press, cancels it and hides the
 * hint. When the wait runs out, the conditions are checked afresh before a chain is chosen. The
 * chain on show is kept by the tutorial controller, so only the pending wait is held here.
 */
#include "game/tutorial/HintController.hpp"

#include "game/board/GridController.hpp"
#include "game/chain/InputManager.hpp"
#include "game/config/GameSettings.hpp"
#include "game/flow/GameManager.hpp"
#include "game/rules/CasualChooser.hpp"
#include "game/tutorial/TutorialController.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/platform/Platform.hpp"

Board::Chain HintController::HintChain(const Board& board) {
    const int ten = GridController::WinningValue;
    bool holdsTen = false;
    for (int x = 0; x < board.width() && !holdsTen; ++x)
        for (int y = 0; y < board.height() && !holdsTen; ++y)
            holdsTen = board.value({x, y}) == ten;
    // Until the board holds a 10, a chain that makes one is the move to show.
    return CasualChooser::choose(board, holdsTen ? 0 : ten);
}

void HintController::Constructor(::GameManager* gameManager, ::GridController* gridController,
                                 ::TutorialController* tutorialController) {
    this->gameManager = gameManager;
    this->gridController = gridController;
    this->tutorialController = tutorialController;
}

// The tutorial controller is looked up in the scene and may be null, so its users test it first.
void HintController::inject(const engine::Container& c) {
    Constructor(&c.get<::GameManager>(), &c.get<::GridController>(),
                scene().findComponent<TutorialController>());
}

void HintController::onEnable() {
    scene().bus().addListener(Message::LockInput, this, &HintController::OnLockInput);
}

void HintController::onDisable() {
    scene().bus().removeListener(Message::LockInput, this, &HintController::OnLockInput);
    // The delayed call captures this, so it must not stay pending once the component is disabled.
    Disarm();
}

const std::vector<glm::ivec2>& HintController::Shown() const {
    static const std::vector<glm::ivec2> none;
    return tutorialController ? tutorialController->Hint() : none;
}

void HintController::onUpdate() {
    const engine::InputSystem& input = scene().input();
    if (!input.mouse().leftButton().wentDown() &&
        !input.touchscreen().primaryTouchPress().wentDown())
        return;
    // Any touch, on the board or beside it: the hint goes, and the wait starts when the board
    // rests again.
    Disarm();
    // HideHint acts only while a hint is on show, so a touch leaves a tutorial level's own guide
    // hand alone.
    if (tutorialController)
        tutorialController->HideHint();
}

void HintController::OnLockInput(bool locked) {
    if (locked) {
        Disarm();
        if (tutorialController)
            tutorialController->HideHint();
    } else if (Shown().empty()) {
        Arm();
    }
}

void HintController::Arm() {
    // Repeated unlocks thus leave a single wait, counted from the latest.
    Disarm();
    // With the switch off no wait is set: a resting game with no hint to show sleeps on.
    if (!HintsOn())
        return;
    m_wait = scene().tweens().delayedCall(&object(), IdleSeconds, [this] { OnIdle(); });
}

bool HintController::HintsOn() const {
    engine::Platform* platform = scene().platform();
    return platform && GameSettings::HintsOn(platform->preferences(), gameManager->Mode());
}

void HintController::Disarm() {
    m_wait.kill();
}

// A failed check sets no new wait; the next one starts with another unlocking LockInput message.
// An empty chain shows no hand.
void HintController::OnIdle() {
    if (!CanShow() || !tutorialController)
        return;
    tutorialController->ShowHint(HintChain(gridController->Values()));
}

bool HintController::CanShow() const {
    if (gameManager->TutorialLevel().isTutorial || gridController->IsRestarting() ||
        gridController->Numbers().empty() || gridController->TilesMoving())
        return false;
    if (!HintsOn())
        return false;
    const InputManager* input = Input();
    // Without an InputManager in the scene no hint may show.
    return input && input->InputEnabled() && !input->Pressing() && !input->Resolving();
}

InputManager* HintController::Input() const {
    return scene().findComponent<InputManager>();
}
