#pragma once

#include "engine/core/Component.hpp"

#include <cstdint>

// Destroys its object time seconds after each enabling. With Particle set it first stops the
// emission of the object's particle system at that moment and destroys the object time seconds
// later, so the live particles can fade out: the object then lives 2 x time. Both waits are on
// game time and belong to this component: deactivating the object cancels them, and the next
// enabling schedules again.
class DestroyGO : public engine::Component {
public:
    // Nothing reads it: the object is always destroyed, never returned to a pool.
    bool PooledObject = false;
    bool Particle = false;
    float time = 1.0f;

    // Stops the emission (live particles keep going) and destroys the object time seconds later.
    void DestroyParticle();

protected:
    void onCreate() override;
    void onEnable() override;

private:
    void DestroyGONow();
    // Runs step after time seconds of game time, as a routine of this component.
    void invokeAfterTime(void (DestroyGO::*step)());

    // The object carrying the first particle system on the object or below it when the component
    // was created; kept by id, as that child may be destroyed first.
    std::uint64_t _particle = 0;
};
