#pragma once

#include "game/screens/GUIBehaviour.hpp"

namespace engine {
class Animator;
class Button;
class RectTransform;
class SceneObject;
class Text;
} // namespace engine

class TutorialLevelSO;

// The tutorial screen: the level's explanation in a speech bubble, the presenter beside it,
// on text pages a continue button, and on every page a Skip button. The screen stays open across
// the tutorial levels; each level only changes its content.
class TutorialGUI : public GUIBehaviour {
public:
    void SetTutorialGUI(const TutorialLevelSO* tutorialLevel);
    // Bound to the continue button: on to the next level, without clearing the board or saving.
    void Continue();
    // Bound to the Skip button: out of the tutorial (TutorialController::Skip).
    void Skip();

private:
    friend class TutorialScreenTemplate;

    void SetWomanPositon();

    engine::Text* levelDescription = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Text* buttonText = nullptr;
    engine::SceneObject* WomanPrefab = nullptr;
    engine::RectTransform* WomanCanvasPosition = nullptr;
    engine::Animator* WomanAnimator = nullptr;
};
