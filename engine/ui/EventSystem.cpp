/*
 * Turns pointer edges into button clicks. Each update runs the mouse and the primary touch through
 * the same tracking, each with its own press record. The record holds an object id that is looked
 * up again at release, and hit testing runs afresh on both edges.
 */
#include "engine/ui/EventSystem.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

Graphic* EventSystem::raycast(const glm::vec2& screenPoint) const {
    const std::vector<Graphic*> graphics = Canvas::graphicsBackToFront(scene());
    // The list ends with the front graphic, so walking it in reverse lets the first match win.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        const RectTransform* rect = g->rectTransform();
        if (g->raycastTarget() && rect && CanvasGroup::blocksRaycastsAt(g->object()) &&
            rect->containsScreenPoint(screenPoint))
            return g;
    }
    return nullptr;
}

Button* EventSystem::buttonAt(const glm::vec2& screenPoint) const {
    const Graphic* hit = raycast(screenPoint);
    // The nearest button decides: an unreachable one ends the search with null instead of passing
    // the tap to a button further up.
    for (const SceneObject* o = hit ? &hit->object() : nullptr; o; o = o->parent())
        if (Button* b = o->getComponent<Button>())
            return b->isReachable() ? b : nullptr;
    return nullptr;
}

void EventSystem::onUpdate() {
    const InputSystem& input = scene().input();
    track(input.mouse().leftButton(), input.mouse().position(), m_mouse);
    track(input.touchscreen().primaryTouchPress(), input.touchscreen().primaryTouchPosition(),
          m_touch);
}

void EventSystem::onDisable() {
    release(m_mouse);
    release(m_touch);
}

void EventSystem::track(const ButtonControl& control, const glm::vec2& position,
                        PointerPress& press) {
    // Down is handled before up, so a tap that began and ended within one frame still clicks.
    if (control.wentDown()) {
        // A press may still be recorded here; its button must lose the pressed state before the id
        // is overwritten.
        release(press);
        if (Button* b = buttonAt(position)) {
            b->setPressed(true);
            press.buttonObject = b->object().id();
        }
    }
    if (!control.wentUp())
        return;
    Button* pressed = pressedButton(press);
    // The button is fetched first because this zeroes the id. Releasing before the click means the
    // handler already finds the press finished.
    release(press);
    if (pressed && buttonAt(position) == pressed)
        pressed->onClick().invoke();
}

Button* EventSystem::pressedButton(const PointerPress& press) const {
    const SceneObject* o = press.buttonObject ? scene().findObject(press.buttonObject) : nullptr;
    return o ? o->getComponent<Button>() : nullptr;
}

void EventSystem::release(PointerPress& press) {
    if (Button* b = pressedButton(press))
        b->setPressed(false);
    press.buttonObject = 0;
}

} // namespace engine
