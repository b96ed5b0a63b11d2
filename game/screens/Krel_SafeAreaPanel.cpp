/*
 * Converts the platform's safe area into fractions of the screen and sets them as the panel's
 * anchors, every frame.
 */
#include "game/screens/Krel_SafeAreaPanel.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/RectTransform.hpp"

void Krel_SafeAreaPanel::onCreate() {
    _rectTransform = getComponent<engine::RectTransform>();
}

void Krel_SafeAreaPanel::onStart() {
    ApplySafeArea();
}

void Krel_SafeAreaPanel::onUpdate() {
    ApplySafeArea();
}

void Krel_SafeAreaPanel::ApplySafeArea() {
    const engine::Platform* platform = scene().platform();
    if (!_rectTransform || !platform)
        return;
    const engine::ScreenRect area = platform->safeArea();
    const glm::vec2 screen(platform->screenSize());
    // On a 1000 by 2000 pixel screen, an area with y 100 and height 1800 gives vertical anchors
    // 0.05 and 0.95.
    _rectTransform->setAnchorMin({area.x / screen.x, area.y / screen.y});
    _rectTransform->setAnchorMax(
        {(area.x + area.width) / screen.x, (area.y + area.height) / screen.y});
}
