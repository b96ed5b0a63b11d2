#pragma once

#include "engine/core/Transform.hpp"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Scene;
template <class Owner> struct KindBits;

// A named node of the scene: placement, active flag, layer, children and components. Parents
// own their children and components; everything else holds plain observer pointers, and code
// that can outlive an object keeps its id() and asks Scene::isAlive.
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    [[nodiscard]] Scene& scene() const { return *m_scene; }
    [[nodiscard]] std::uint64_t id() const { return m_id; }
    [[nodiscard]] const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    [[nodiscard]] int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }

    [[nodiscard]] Transform& transform() { return m_transform; }
    [[nodiscard]] const Transform& transform() const { return m_transform; }

    [[nodiscard]] bool activeSelf() const { return m_activeSelf; }
    [[nodiscard]] bool activeInHierarchy() const;
    // Deactivating disables the components below and stops their routines.
    void setActive(bool active);
    [[nodiscard]] bool pendingDestroy() const { return m_pendingDestroy; }

    [[nodiscard]] SceneObject* parent() const { return m_parent; }
    [[nodiscard]] std::size_t childCount() const { return m_children.size(); }
    [[nodiscard]] SceneObject& child(std::size_t index) const { return *m_children[index]; }
    [[nodiscard]] SceneObject* findChild(std::string_view name) const;
    // Depth-first search below this object (itself excluded).
    [[nodiscard]] SceneObject* findDescendant(std::string_view name) const;
    // Creates a child; on a live object its components' lifecycle runs as they are added.
    SceneObject& createChild(std::string name);

    template <class T, class... Args> T& addComponent(Args&&... args);
    template <class T> [[nodiscard]] T* getComponent() const;
    template <class T> [[nodiscard]] std::vector<T*> getComponents() const;
    // Calls f(T&) for each component of type T in order, without collecting them (for walks
    // that run every frame).
    template <class T, class F> void forEachComponent(F&& f) const;
    // Searches this object and its descendants, depth first.
    template <class T> [[nodiscard]] T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
        return m_components;
    }
    // Whether a component of one of these kinds (ComponentKind bits) was ever attached here:
    // a walk skips the objects without one.
    [[nodiscard]] bool mayHaveKind(std::uint8_t kinds) const { return (m_kinds & kinds) != 0; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend class TweenManager;

    Component& attach(std::unique_ptr<Component> component);
    void reparent(SceneObject* newParent);
    void refreshActiveState();
    void wakeMoveSleepers();
    // Visits this object and its descendants depth first until f returns true; returns whether
    // it stopped early.
    template <class F> bool forEachInHierarchy(bool includeInactive, F&& f) const;

    Scene* m_scene;
    std::uint64_t m_id;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_pendingDestroy = false;
    // Running tweens and delayed calls bound to this object, kept by the scene's tweens.
    std::uint32_t m_tweenCount = 0;
    // The kinds of every component attached so far (a destroyed one's stay).
    std::uint8_t m_kinds = 0;
    SceneObject* m_parent = nullptr;
    Transform m_transform;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

template <class F> bool SceneObject::forEachInHierarchy(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeInHierarchy())
        return false;
    if (f(*this))
        return true;
    for (const auto& c : m_children)
        if (c->forEachInHierarchy(includeInactive, f))
            return true;
    return false;
}

template <class T, class... Args> T& SceneObject::addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
}

namespace detail {
// T declares kind bits of its own (not only inherited ones).
template <class T>
concept KindTagged = requires {
    requires std::same_as<std::remove_cv_t<decltype(T::kKinds)>, KindBits<T>>;
};

// The component as a T, or none: by its kind bits where T has its own, else by a cast.
template <class T, class C> T* asComponent(C* c) {
    if constexpr (KindTagged<T>)
        return (c->kinds() & T::kKinds) == T::kKinds ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}
} // namespace detail

template <class T> T* SceneObject::getComponent() const {
    if constexpr (detail::KindTagged<T>)
        if (!mayHaveKind(T::kKinds))
            return nullptr;
    for (const auto& c : m_components)
        if (auto* t = detail::asComponent<T>(c.get()))
            return t;
    return nullptr;
}

template <class T, class F> void SceneObject::forEachComponent(F&& f) const {
    if constexpr (detail::KindTagged<T>)
        if (!mayHaveKind(T::kKinds))
            return;
    for (const auto& c : m_components)
        if (auto* t = detail::asComponent<T>(c.get()))
            f(*t);
}

template <class T> std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    forEachComponent<T>([&](T& t) { out.push_back(&t); });
    return out;
}

template <class T> T* SceneObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    forEachInHierarchy(includeInactive, [&](const SceneObject& o) {
        found = o.getComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    forEachInHierarchy(includeInactive, [&](const SceneObject& o) {
        for (T* t : o.getComponents<T>())
            out.push_back(t);
        return false;
    });
    return out;
}

} // namespace engine
