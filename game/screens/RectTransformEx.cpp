#include "game/screens/RectTransformEx.hpp"

#include "engine/ui/RectTransform.hpp"

namespace RectTransformEx {

glm::vec2 SwitchToRectTransform(const engine::RectTransform& from,
                                const engine::RectTransform& to) {
    // Canvases are overlays in screen pixels, so no camera enters the conversions.
    const glm::vec2 fromCentre = from.rect().center();
    const glm::vec2 screenPoint = from.localToScreenPoint(glm::vec2(0.0f)) + fromCentre;
    const glm::vec2 local = to.screenToLocalPoint(screenPoint).value_or(glm::vec2(0.0f));
    const glm::vec2 toCentre = to.rect().center();
    return to.anchoredPosition() + local - toCentre;
}

} // namespace RectTransformEx
