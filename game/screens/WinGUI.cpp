#include "game/screens/WinGUI.hpp"

#include "game/flow/GameManager.hpp"
#include "game/flow/Message.hpp"
#include "game/screens/GUIManager.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace {

// The figure stands in front of the board, at the depth the tutorial hand uses too.
constexpr float FigureDepth = -10.0f;
constexpr int CheerState = 2;

} // namespace

void WinGUI::onStart() {
    scene().bus().broadcast(Message::LockInput, true);
    score->setText("Your score: " + std::to_string(GameManager->Progress.Points));
    best->setText("Best score: " + std::to_string(GameManager->Progress.BestPoints));
    SetWomanPositon();
}

void WinGUI::ContinueGame() {
    scene().bus().broadcast(Message::LockInput, false);
    // A second tap during the fade-out does nothing.
    button->setEnabled(false);
    GUIManager->RemoveGUIScreen(GUIScreenType::GameoverWin);
}

void WinGUI::SetWomanPositon() {
    WomanAnimator->setInteger("State", CheerState);
    const engine::Camera* camera = engine::Camera::main(scene());
    if (!camera)
        return;
    const glm::vec2 mark = WomanCanvasPosition->screenRect().center();
    const float distance = FigureDepth - camera->transform().position().z;
    const glm::vec3 world = camera->screenToWorldPoint({mark.x, mark.y, distance});
    WomanPrefab->transform().setPosition({world.x, world.y, FigureDepth});
}
