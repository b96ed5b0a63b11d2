#include "game/screens/GameplayGUI.hpp"

#include "game/board/GridController.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/flow/GameManager.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Material.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <string>

void GameplayGUI::onEnable() {
    scene().bus().addListener(Message::UpdatePoints, this, &GameplayGUI::UpdatePoints);
}

void GameplayGUI::onDisable() {
    scene().bus().removeListener(Message::UpdatePoints, this, &GameplayGUI::UpdatePoints);
}

void GameplayGUI::onStart() {
    UpdatePoints();
}

void GameplayGUI::UpdatePoints() {
    score->setText("Score: " + std::to_string(GameManager->Progress.Points));
    const GridController::BestNumberInfo bestNumber = GridController->BestNumber();
    best->setText(std::to_string(bestNumber.bestNumber));
    count->setText("x " + std::to_string(bestNumber.Count));
    const engine::Material& material =
        AssetsConfiguration::Instance()->GetApropirateColor(bestNumber.bestNumber);
    backgroundBest->setColor(material.color);
    best->setColor(material.textColor);
}
