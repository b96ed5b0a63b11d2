/*
 * Starts tweens that carry a UI value from what it is now to a target through the component's own
 * setter. The two vector tweens share a template that takes the setter as a member pointer; alpha
 * uses the manager's float tween.
 */
#include "engine/ui/UiTweens.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {

template <class Set>
TweenRef tweenVec2(RectTransform& rect, const glm::vec2& from, const glm::vec2& to, float duration,
                   Set set) {
    // The lambda outlives this call, so both end values are copied; going from 100 to 200, a t of
    // 0.25 sets 125.
    return rect.scene().tweens().tween(rect.object(), duration, [&rect, from, to, set](float t) {
        (rect.*set)(glm::mix(from, to, t));
    });
}

} // namespace

TweenRef tweenAnchoredPosition(RectTransform& rect, const glm::vec2& to, float duration) {
    return tweenVec2(rect, rect.anchoredPosition(), to, duration,
                     &RectTransform::setAnchoredPosition);
}

TweenRef tweenSizeDelta(RectTransform& rect, const glm::vec2& to, float duration) {
    return tweenVec2(rect, rect.sizeDelta(), to, duration, &RectTransform::setSizeDelta);
}

TweenRef tweenAlpha(CanvasGroup& group, float to, float duration) {
    return group.scene().tweens().floatTo(group.object(), group.alpha(), to, duration,
                                          [&group](float a) { group.setAlpha(a); });
}

} // namespace engine
