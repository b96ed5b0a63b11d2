/*
 * Folds the enabled groups from an object up to its topmost parent into one value, afresh on each
 * call. A disabled group is skipped, but the climb goes on past it.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/core/SceneObject.hpp"

namespace engine {

namespace {

template <class T, class F> T combine(const SceneObject& object, T value, F&& step) {
    for (const SceneObject* o = &object; o; o = o->parent())
        o->forEachComponent<CanvasGroup>([&](const CanvasGroup& g) {
            if (g.enabled())
                value = step(value, g);
        });
    return value;
}

} // namespace

// An alpha of 0.5 on the object and 0.5 above it gives 1 * 0.5 * 0.5 = 0.25.
float CanvasGroup::alphaAt(const SceneObject& object) {
    return combine(object, 1.0f, [](float a, const CanvasGroup& g) { return a * g.alpha(); });
}

bool CanvasGroup::interactableAt(const SceneObject& object) {
    return combine(object, true,
                   [](bool a, const CanvasGroup& g) { return a && g.interactable(); });
}

bool CanvasGroup::blocksRaycastsAt(const SceneObject& object) {
    return combine(object, true,
                   [](bool a, const CanvasGroup& g) { return a && g.blocksRaycasts(); });
}

} // namespace engine
