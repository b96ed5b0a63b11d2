#pragma once

#include "engine/tween/TweenManager.hpp"

#include <glm/glm.hpp>

namespace engine {

class CanvasGroup;
class RectTransform;

// Tweens of UI values on the scene's TweenManager, from the current value to the given one.
// Each is bound to the component's object and dies with it; the component must live as long as
// its object (the usual case).
TweenRef tweenAnchoredPosition(RectTransform& rect, const glm::vec2& to, float duration);
TweenRef tweenSizeDelta(RectTransform& rect, const glm::vec2& to, float duration);
TweenRef tweenAlpha(CanvasGroup& group, float to, float duration);

} // namespace engine
