#include "game/util/DestroyGO.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/util/ComponentExtensions.hpp"

void DestroyGO::onCreate() {
    if (auto* particle = object().getComponentInChildren<engine::ParticleSystem>())
        _particle = particle->object().id();
}

void DestroyGO::onEnable() {
    if (Particle)
        ComponentExtensions::Invoke(*this, [this] { DestroyParticle(); }, time);
    else
        ComponentExtensions::Invoke(*this, [this] { DestroyGONow(); }, time);
}

void DestroyGO::DestroyParticle() {
    // Without a particle system there is nothing to let fade; the object still goes on time.
    if (engine::SceneObject* holder = scene().findObject(_particle))
        if (auto* particle = holder->getComponent<engine::ParticleSystem>())
            particle->stop();
    ComponentExtensions::Invoke(*this, [this] { DestroyGONow(); }, time);
}

void DestroyGO::DestroyGONow() {
    scene().destroy(object());
}
