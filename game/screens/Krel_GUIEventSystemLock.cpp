#include "game/screens/Krel_GUIEventSystemLock.hpp"

#include "engine/core/Scene.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/EventSystem.hpp"

#include <unordered_map>

namespace {

std::unordered_map<const engine::Scene*, Krel_GUIEventSystemLock*>& instances() {
    static std::unordered_map<const engine::Scene*, Krel_GUIEventSystemLock*> map;
    return map;
}

} // namespace

Krel_GUIEventSystemLock* Krel_GUIEventSystemLock::instance(const engine::Scene& scene) {
    const auto it = instances().find(&scene);
    return it == instances().end() ? nullptr : it->second;
}

void Krel_GUIEventSystemLock::onCreate() {
    if (!instance(scene()))
        instances()[&scene()] = this;
    else
        scene().destroy(object());
    es = getComponent<engine::EventSystem>();
}

void Krel_GUIEventSystemLock::onDestroy() {
    if (instance(scene()) == this)
        instances().erase(&scene());
}

void Krel_GUIEventSystemLock::LockForTime() {
    if (locked)
        return;
    Lock();
    // Unscaled, so that a tap on a menu shown while game time stands still does not leave the
    // buttons dead.
    scene().tweens().delayedCall(
        &object(), lockTimer, [this] { Unlock(); }, true);
}

void Krel_GUIEventSystemLock::Lock() {
    locked = true;
    if (es)
        es->setEnabled(false);
}

void Krel_GUIEventSystemLock::Unlock() {
    locked = false;
    if (es)
        es->setEnabled(true);
}
