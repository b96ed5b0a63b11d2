#include "game/screens/GameplayGUI.hpp"

#include "game/board/GridController.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/Message.hpp"
#include "game/flow/UndoController.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <string>

void GameplayGUI::onEnable() {
    scene().bus().addListener(Message::UpdatePoints, this, &GameplayGUI::UpdatePoints);
    scene().bus().addListener(Message::UndoAvailable, this, &GameplayGUI::ShowUndo);
}

void GameplayGUI::onDisable() {
    scene().bus().removeListener(Message::UpdatePoints, this, &GameplayGUI::UpdatePoints);
    scene().bus().removeListener(Message::UndoAvailable, this, &GameplayGUI::ShowUndo);
}

void GameplayGUI::onStart() {
    UpdatePoints();
    const UndoController* controller = scene().findComponent<UndoController>();
    ShowUndo(controller && controller->HasMove());
}

void GameplayGUI::ShowUndo(bool moveKept) {
    const UndoController* controller = scene().findComponent<UndoController>();
    undo->object().setActive(controller && controller->Allowed());
    undo->setInteractable(moveKept);
    undoLook->setAlpha(moveKept ? 1.0f : IdleUndoAlpha);
}

void GameplayGUI::UpdatePoints() {
    score->setText("Score: " + std::to_string(GameManager->Progress.Points));
    const GridController::BestNumberInfo bestNumber = GridController->BestNumber();
    best->setText(std::to_string(bestNumber.bestNumber));
    count->setText("x " + std::to_string(bestNumber.Count));
    backgroundBest->setColor(
        AssetsConfiguration::Instance()->GetApropirateColor(bestNumber.bestNumber).color);
}
