#pragma once

#include "game/screens/GUIBehaviour.hpp"

namespace engine {
class Animator;
class Button;
class RectTransform;
class SceneObject;
class Text;
} // namespace engine

// The screen after the first 10: the score, the best score, the figure cheering, and a button
// that goes back to the same board.
class WinGUI : public GUIBehaviour {
public:
    // Bound to the continue button.
    void ContinueGame();

protected:
    void onStart() override;

private:
    friend class WinScreenTemplate;

    void SetWomanPositon();

    engine::Text* score = nullptr;
    engine::Text* best = nullptr;
    engine::Button* button = nullptr;
    // The figure stands in the world in front of the board, below the canvas point that marks
    // its place.
    engine::SceneObject* WomanPrefab = nullptr;
    engine::RectTransform* WomanCanvasPosition = nullptr;
    engine::Animator* WomanAnimator = nullptr;
};
