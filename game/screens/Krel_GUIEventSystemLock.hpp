#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class EventSystem;
class Scene;
} // namespace engine

// Switches the UI event system off for a moment after a tap, so that a quick second tap reaches
// no control. One lock per game: the first one created stays, later ones remove their object.
class Krel_GUIEventSystemLock : public engine::Component {
public:
    // The first live lock of the scene, or none (kept in the scene's context).
    [[nodiscard]] static Krel_GUIEventSystemLock* instance(const engine::Scene& scene);

    float lockTimer = 0.2f;
    bool locked = false;

    // UI input off for lockTimer seconds of unscaled time; a lock already running is not
    // extended.
    void LockForTime();
    void Lock();
    void Unlock();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    engine::EventSystem* es = nullptr;
};
