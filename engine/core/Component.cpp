/*
 * Moves a component through its stages and calls each hook when its turn comes. The scene runs
 * creation and injection, then refreshEnabled, which queues the start. Changes to the update
 * switch go back to the scene, which keeps the list of components to update.
 */
#include "engine/core/Component.hpp"

#include "engine/core/Scene.hpp"

namespace engine {

Transform& Component::transform() const {
    return m_object->transform();
}

Scene& Component::scene() const {
    return m_object->scene();
}

void Component::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    refreshEnabled();
}

bool Component::isActiveAndEnabled() const {
    return m_effectiveEnabled;
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (m_stage == Stage::Destroyed || !m_object->activeInHierarchy())
        return {};
    return scene().routines().start(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    scene().routines().stopAll(*this);
}

void Component::runCreate() {
    if (m_stage != Stage::Built)
        return;
    m_stage = Stage::Created;
    onCreate();
}

void Component::runInject(const Container& container) {
    if (m_stage == Stage::Created)
        inject(container);
}

void Component::refreshEnabled() {
    if (m_stage == Stage::Built || m_stage == Stage::Destroyed)
        return;
    m_stage = Stage::Live;
    const bool want = m_enabled && m_object->activeInHierarchy();
    if (want == m_effectiveEnabled)
        return;
    // Stored before the hook, so a setEnabled(false) inside onEnable counts as a change and runs
    // onDisable; the test after onEnable then skips the start.
    m_effectiveEnabled = want;
    if (want) {
        onEnable();
        if (!m_started && m_effectiveEnabled)
            scene().queueStart(*this);
    } else {
        onDisable();
    }
}

void Component::runStart() {
    if (m_started || !m_effectiveEnabled)
        return;
    m_started = true;
    onStart();
}

void Component::runDestroy() {
    if (m_stage == Stage::Destroyed)
        return;
    if (m_effectiveEnabled) {
        m_effectiveEnabled = false;
        onDisable();
    }
    // After onDisable, so routines started there stop too. The Destroyed stage then makes
    // startRoutine return an empty handle inside onDestroy.
    scene().routines().stopAll(*this);
    m_stage = Stage::Destroyed;
    onDestroy();
}

void Component::setUpdating(bool on) {
    if (on)
        m_wakesOnMove = false;
    if (m_updates == on)
        return;
    m_updates = on;
    // A constructor can switch updating before there is an object; the scene reads m_updates when
    // it lists the component.
    if (m_object)
        scene().updatingChanged(*this);
}

void Component::sleepUntilMoved() {
    setUpdating(false);
    m_wakesOnMove = true;
    transform().watchNextChange();
}

void Component::wakeForMove() {
    if (!m_wakesOnMove)
        return;
    onMoving();
    setUpdating(true);
}

} // namespace engine
