#include "game/screens/Krel_GUIEventSystemLock.hpp"

#include "engine/core/Scene.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/EventSystem.hpp"

namespace {

// The game's lock.
struct TheLock {
    Krel_GUIEventSystemLock* lock = nullptr;
};

} // namespace

Krel_GUIEventSystemLock* Krel_GUIEventSystemLock::instance(const engine::Scene& scene) {
    const TheLock* found = scene.context().find<TheLock>();
    return found ? found->lock : nullptr;
}

void Krel_GUIEventSystemLock::onCreate() {
    if (!instance(scene()))
        scene().context().get<TheLock>().lock = this;
    else
        scene().destroy(object());
    es = getComponent<engine::EventSystem>();
}

void Krel_GUIEventSystemLock::onDestroy() {
    if (instance(scene()) == this)
        scene().context().get<TheLock>().lock = nullptr;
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
