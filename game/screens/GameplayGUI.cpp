/*
 * Keeps the top bar and the goal banner in step with the game by listening to four bus messages
 * while enabled. Points, best tile and goal are read afresh from GameManager and GridController on
 * each update, so the bar holds no copy of the score. The banner runs as a routine with tweens on
 * its canvas group, and a new greeting replaces the one still showing.
 */
#include "game/screens/GameplayGUI.hpp"

#include "game/board/GridController.hpp"
#include "game/chain/UndoController.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/config/GameMode.hpp"
#include "game/flow/GameManager.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <string>

void GameplayGUI::onEnable() {
    scene().bus().addListener(Message::UpdatePoints, this, &GameplayGUI::UpdatePoints);
    scene().bus().addListener(Message::UndoAvailable, this, &GameplayGUI::ShowUndo);
    scene().bus().addListener(Message::AnotherTen, this, &GameplayGUI::OnAnotherTen);
    scene().bus().addListener(Message::NewHighestTile, this, &GameplayGUI::OnNewHighestTile);
}

void GameplayGUI::onDisable() {
    scene().bus().removeListener(Message::UpdatePoints, this, &GameplayGUI::UpdatePoints);
    scene().bus().removeListener(Message::UndoAvailable, this, &GameplayGUI::ShowUndo);
    scene().bus().removeListener(Message::AnotherTen, this, &GameplayGUI::OnAnotherTen);
    scene().bus().removeListener(Message::NewHighestTile, this, &GameplayGUI::OnNewHighestTile);
}

void GameplayGUI::onStart() {
    // Messages only report changes, so the first state is read directly here.
    UpdatePoints();
    const UndoController* controller = scene().findComponent<UndoController>();
    ShowUndo(controller && controller->HasMove());
}

// Two separate questions: Allowed decides whether the button exists for the player at all,
// moveKept whether it can be pressed and how bright it is. Without an UndoController the button is
// hidden.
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
    // The stored record can lag behind the running game: with a record of 120 and 150 points now,
    // the line shows 150.
    const int bestScore = std::max(GameManager->Progress.BestPoints, GameManager->Progress.Points);
    goal->setText(GameManager->Mode().Name + " - best score " + std::to_string(bestScore) +
                  "\nNext goal: " + std::to_string(bestNumber.bestNumber + 1));
    const engine::Material& material =
        AssetsConfiguration::Instance()->GetApropirateColor(bestNumber.bestNumber);
    backgroundBest->setColor(material.color);
    best->setColor(material.textColor);
}

std::string GameplayGUI::NewTileText(int value) {
    // Said aloud, 11, 18 and the 8s begin with a vowel.
    const std::string digits = std::to_string(value);
    // 11 and 18 are matched whole, while a leading 8 covers 8, 80 and 88. So 8 gives "an 8", 18
    // "an 18", but 12 "a 12" and 110 "a 110".
    const bool vowel = value == 11 || value == 18 || digits.front() == '8';
    return std::string("You made ") + (vowel ? "an " : "a ") + digits + "!";
}

void GameplayGUI::OnAnotherTen() {
    const int ten = GridController::WinningValue;
    ShowBanner("Another " + std::to_string(ten) + "!", ten);
}

void GameplayGUI::OnNewHighestTile(int value) {
    ShowBanner(NewTileText(value), value);
}

void GameplayGUI::ShowBanner(const std::string& text, int value) {
    // The old routine has to stop first, or it would wake up later, fade the new banner out early
    // and clear its text. Its running fade is killed as well, since two tweens would fight over
    // the same alpha.
    bannerRoutine.stop();
    scene().tweens().killAll(bannerLook->object());
    banner->setText(text);
    banner->setColor(AssetsConfiguration::Instance()->GetApropirateColor(value).color);
    bannerRoutine = startRoutine(BannerRoutine());
}

engine::Routine GameplayGUI::BannerRoutine() {
    engine::CanvasGroup* look = bannerLook;
    const auto setAlpha = [look](float alpha) { look->setAlpha(alpha); };
    // Starts from the current alpha, so a banner replaced halfway through a fade carries on from
    // there instead of flashing to nothing.
    scene().tweens().floatTo(look->object(), look->alpha(), 1.0f, BannerFadeIn, setAlpha);
    // The tween runs alongside the routine, so the wait covers fade-in and stay together: 0.25 +
    // 1.8 = 2.05 seconds. With the fade-out a whole greeting lasts 2.55.
    co_await engine::seconds(BannerFadeIn + BannerStay);
    scene().tweens().floatTo(look->object(), 1.0f, 0.0f, BannerFadeOut, setAlpha);
    co_await engine::seconds(BannerFadeOut);
    // Cleared only after the fade-out has had its time, so the words do not vanish while still
    // visible.
    banner->setText("");
}
