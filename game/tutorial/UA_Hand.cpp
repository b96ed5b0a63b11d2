/*
 * Moves a canvas hand to the mouse pointer each frame and tweens its turn and scale when the left
 * button changes state. onStart picks the visible hand and sets the resting pose and alpha
 * directly; from then on onUpdate reads the keys and the mouse, and changes of pose and alpha go
 * through tweens.
 */
#include "game/tutorial/UA_Hand.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

#include <cassert>

void UA_Hand::SetActiveHand() {
    for (std::size_t i = 0; i < HandsTR.size(); ++i) {
        // A negative index, or one past the end, matches no entry, so the loop then hides them
        // all.
        const bool shown = static_cast<int>(i) == currentHandIndex;
        HandsTR[i]->object().setActive(shown);
        if (shown)
            handRotationHolder = HandsTR[i];
    }
}

void UA_Hand::onStart() {
    assert(handPositionHolder && handHolderCanvasGroup &&
           "UA_Hand::onStart: set handPositionHolder and handHolderCanvasGroup");
    handScaleHolder = handPositionHolder;
    // Must come before the rotation below, because it chooses the hand that gets rotated.
    SetActiveHand();
    if (Rotate && handRotationHolder)
        handRotationHolder->transform().setLocalEulerAngles({0.0f, 0.0f, normalZRotation});
    if (Scale)
        handScaleHolder->transform().setLocalScale(glm::vec3(normalScale));
    isHandVisible = startVisible;
    handHolderCanvasGroup->setAlpha(startVisible ? 1.0f : 0.0f);
}

void UA_Hand::onUpdate() {
    const engine::InputSystem& input = scene().input();
    if (input.keyboard().wentDown(showHideKey))
        toggleVisible();
    if (input.keyboard().wentDown(stopStartMouseFollowKey))
        follow = !follow;
    // With following off, the press and release poses are skipped too; the two keys above still
    // work.
    if (!follow)
        return;

    // The screen may have been resized or turned since the last frame; the holder's canvas may
    // measure in units of its own.
    const glm::vec2 centre = engine::Canvas::screenSize(scene()) * 0.5f;
    const engine::Canvas* canvas = engine::Canvas::of(handPositionHolder->object());
    const float unit = canvas ? canvas->scaleFactor() : 1.0f;
    // With a 1920 x 1080 screen, a pointer at x = 1160 and a scale factor of 2, x becomes (1160 -
    // 960) / 2 = 100 canvas units.
    const glm::vec2 hand = (input.mouse().position() - centre) / unit;
    handPositionHolder->setAnchoredPosition(hand + posOffset);

    const engine::ButtonControl& button = input.mouse().leftButton();
    if (button.wentDown())
        pose(downZRotation, downScale);
    if (button.wentUp())
        pose(normalZRotation, normalScale);
}

void UA_Hand::toggleVisible() {
    engine::tweenAlpha(*handHolderCanvasGroup, isHandVisible ? 0.0f : 1.0f, showHideAnimTime);
    // Holds the state being faded to, not the current alpha, so a key press during a fade turns it
    // round.
    isHandVisible = !isHandVisible;
}

void UA_Hand::pose(float zRotation, float scale) {
    engine::TweenManager& tweens = scene().tweens();
    if (Rotate && handRotationHolder)
        tweens.localRotateTo(handRotationHolder->object(), {0.0f, 0.0f, zRotation},
                             rotationAnimTime);
    if (Scale)
        tweens.scaleTo(handScaleHolder->object(), glm::vec3(scale), scaleAnimTime);
}
