#pragma once

#include "engine/routine/Routine.hpp"

#include <cstdint>

namespace engine {

class Container;
class Scene;
class SceneObject;
class Transform;

// Kinds of component the walks that run every frame look for, as bits, so that finding one
// on an object compares tags instead of casting. A class with a kind declares
// `static constexpr KindBits<Itself> kKinds` (its own bit and its bases') and passes it to its
// base's constructor; every other component has none.
namespace ComponentKind {
inline constexpr std::uint8_t kCanvas = 1u << 0;
inline constexpr std::uint8_t kGraphic = 1u << 1;
inline constexpr std::uint8_t kImage = 1u << 2;
inline constexpr std::uint8_t kText = 1u << 3;
inline constexpr std::uint8_t kWorldOnCanvas = 1u << 4;
inline constexpr std::uint8_t kButton = 1u << 5;
inline constexpr std::uint8_t kCanvasGroup = 1u << 6;
} // namespace ComponentKind

// A class's kind bits, typed by the class that declares them. A subclass that declares none
// inherits its base's under the base's type, so it is found by a cast: the bits alone would
// take a plain base instance for one of the subclass.
template <class Owner> struct KindBits {
    std::uint8_t bits;
    constexpr operator std::uint8_t() const { return bits; }
};

// Base of everything that lives on a scene object. The engine drives the lifecycle through
// non-virtual entry points that call the protected hooks below; the hooks have empty defaults,
// so an override never needs to call its base.
//
// Order for objects made from a template or loaded with the scene: onCreate, inject, onEnable
// (when active and enabled), onStart before the first onUpdate. Disabling and destroying call
// onDisable and onDestroy. onPause and onQuit reach every component.
class Component {
public:
    Component() = default;
    explicit Component(std::uint8_t kinds) : m_kinds(kinds) {}
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    [[nodiscard]] SceneObject& object() const { return *m_object; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] Scene& scene() const;
    // Numbered in the order the component joined its scene (unique within that scene only).
    [[nodiscard]] std::uint64_t id() const { return m_id; }
    [[nodiscard]] std::uint8_t kinds() const { return m_kinds; }

    [[nodiscard]] bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not being destroyed.
    [[nodiscard]] bool isActiveAndEnabled() const;

    template <class T> [[nodiscard]] T* getComponent() const;

    // Starts a routine that belongs to this component; its first step runs inside this call.
    // On an inactive object nothing runs and the returned handle is empty.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

protected:
    virtual void onCreate() {}
    // Collaborators come from the container here, after onCreate and before onEnable: an
    // override calls the component's own Constructor(...) with c.get<T>() for each (see
    // engine/inject/Container.hpp).
    virtual void inject(const Container&) {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // Not overridden: the scene stops calling it after the first frame.
    virtual void onUpdate() { setUpdating(false); }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onPause(bool) {}
    virtual void onQuit() {}
    // After sleepUntilMoved(): the object's own transform is about to change (it still stands
    // where it stood); onUpdate runs again from the next pass.
    virtual void onMoving() {}

    // A component with nothing to do each frame for now (an empty particle system) switches
    // its onUpdate off, and on again when it has work.
    void setUpdating(bool on);
    // Switches onUpdate off until the object's own transform next changes (a change that only
    // moves an object above it does not count).
    void sleepUntilMoved();

private:
    friend class SceneObject;
    friend class Scene;
    friend class Container;

    enum class Stage : std::uint8_t { Built, Created, Live, Destroyed };

    void runCreate();
    void runInject(const Container& container);
    // Calls onEnable/onDisable when the effective state changes.
    void refreshEnabled();
    void runStart();
    void runUpdate() {
        if (m_updates)
            onUpdate();
    }
    void runDestroy();
    void wakeForMove();

    SceneObject* m_object = nullptr;
    std::uint64_t m_id = 0;
    bool m_enabled = true;
    bool m_effectiveEnabled = false;
    bool m_started = false;
    bool m_pendingDestroy = false;
    bool m_updates = true;
    bool m_listed = false; // in the scene's list of components to update
    bool m_wakesOnMove = false;
    std::uint8_t m_kinds = 0;
    Stage m_stage = Stage::Built;
};

} // namespace engine

#include "engine/core/SceneObject.hpp"

namespace engine {

template <class T> T* Component::getComponent() const {
    return m_object->getComponent<T>();
}

} // namespace engine
