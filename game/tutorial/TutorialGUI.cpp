/*
 * Fills the tutorial screen from a level's data and handles its two buttons: Continue advances the
 * progress itself, while Skip hands over to the controller found in the scene.
 */
#include "game/tutorial/TutorialGUI.hpp"

#include "game/board/GridController.hpp"
#include "game/config/TutorialLevelSO.hpp"
#include "game/flow/GameManager.hpp"
#include "game/screens/ScreenFigure.hpp"
#include "game/tutorial/TutorialController.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

// tutorialLevel must not be null. The button label is set even when ContinueButton is false and
// the button is hidden.
void TutorialGUI::SetTutorialGUI(const TutorialLevelSO* tutorialLevel) {
    nextButton->setEnabled(tutorialLevel->ContinueButton);
    nextButton->object().setActive(tutorialLevel->ContinueButton);
    levelDescription->setText(tutorialLevel->Description);
    buttonText->setText(tutorialLevel->ButtonText);
    SetWomanPositon();
}

void TutorialGUI::SetWomanPositon() {
    ScreenFigure::Show(*WomanPrefab, *WomanAnimator, *WomanCanvasPosition, ScreenFigure::WaveState);
}

void TutorialGUI::Continue() {
    // A Skip already clears the page for normal play.
    if (GridController->IsRestarting())
        return;
    // StartLevel takes no level number, so the counter moves first: from 2 to 3, then the start.
    GameManager->Progress.tutorialLevel += 1;
    GameManager->StartLevel();
}

// Does nothing when the scene has no TutorialController.
void TutorialGUI::Skip() {
    if (TutorialController* controller = scene().findComponent<TutorialController>())
        controller->Skip();
}
