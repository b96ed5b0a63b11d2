#include "game/tutorial/TutorialGUI.hpp"

#include "game/config/TutorialLevelSO.hpp"
#include "game/flow/GameManager.hpp"
#include "game/screens/ScreenFigure.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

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
    GameManager->Progress.tutorialLevel += 1;
    GameManager->StartLevel();
}
