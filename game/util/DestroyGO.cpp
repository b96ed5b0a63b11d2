/*
 * Schedules its object's destruction on enabling, either directly or by way of a step that stops
 * the particles and then schedules the same final step.
 */
#include "game/util/DestroyGO.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/util/ComponentExtensions.hpp"

void DestroyGO::onCreate() {
    if (auto* particle = object().getComponentInChildren<engine::ParticleSystem>())
        _particle = particle->object().id();
}

void DestroyGO::onEnable() {
    invokeAfterTime(Particle ? &DestroyGO::DestroyParticle : &DestroyGO::DestroyGONow);
}

void DestroyGO::DestroyParticle() {
    // Without a particle system there is nothing to let fade; the object still goes on time.
    if (engine::SceneObject* holder = scene().findObject(_particle))
        if (auto* particle = holder->getComponent<engine::ParticleSystem>())
            particle->stop();
    invokeAfterTime(&DestroyGO::DestroyGONow);
}

void DestroyGO::invokeAfterTime(void (DestroyGO::*step)()) {
    // The lambda may hold a bare this because the wait is a routine of this component and ends
    // with it.
    ComponentExtensions::Invoke(
        *this, [this, step] { (this->*step)(); }, time);
}

void DestroyGO::DestroyGONow() {
    scene().destroy(object());
}
