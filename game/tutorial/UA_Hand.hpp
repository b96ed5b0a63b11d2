#pragma once

#include "engine/core/Component.hpp"
#include "engine/input/Key.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

// A hand drawn on a canvas at the mouse pointer, for screen recordings: it follows the pointer,
// turns (and optionally shrinks) while the left button is down, and two keys show or hide it
// and stop or resume the following. It reads the mouse and keyboard of the scene directly.
//
// handPositionHolder is expected to be anchored at the centre of its canvas: it is placed at the
// pointer's offset from the screen's centre, in the canvas's units. The screen size and the
// canvas's scale are read every frame, so a resized or turned screen is followed.
class UA_Hand : public engine::Component {
public:
    // Moved to the pointer every frame.
    engine::RectTransform* handPositionHolder = nullptr;
    // Added to the pointer's offset from the screen's centre, in canvas units.
    glm::vec2 posOffset{0.0f};

    bool Rotate = true;
    float normalZRotation = -5.0f;
    float downZRotation = 15.0f;
    float rotationAnimTime = 0.4f;

    // Scales handPositionHolder as a whole.
    bool Scale = false;
    float normalScale = 1.0f;
    float downScale = 0.75f;
    float scaleAnimTime = 0.4f;

    // Its alpha shows (1) or hides (0) the hand.
    engine::CanvasGroup* handHolderCanvasGroup = nullptr;
    bool startVisible = false;
    engine::Key showHideKey = engine::Key::None;
    float showHideAnimTime = 0.2f;
    engine::Key stopStartMouseFollowKey = engine::Key::None;

    // Which of HandsTR is shown; the others are hidden.
    int currentHandIndex = 0;
    std::vector<engine::RectTransform*> HandsTR;

    // Shows HandsTR[currentHandIndex] and hides the others. With the index outside the list all
    // are hidden and the rotated hand stays the one chosen before (none at first, and then
    // nothing rotates).
    void SetActiveHand();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void toggleVisible();
    void pose(float zRotation, float scale);

    engine::RectTransform* handRotationHolder = nullptr;
    engine::RectTransform* handScaleHolder = nullptr;
    bool follow = true;
    bool isHandVisible = false;
};
