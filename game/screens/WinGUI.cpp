#include "game/screens/WinGUI.hpp"

#include "game/flow/GameManager.hpp"
#include "game/flow/Message.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/templates/FigureTemplate.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

#include <string>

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
    WomanAnimator->setInteger("State", FigureTemplate::CheerState);
    FigureTemplate::PlaceUnder(*WomanPrefab, *WomanCanvasPosition);
}
