#pragma once

#include "engine/core/TypeName.hpp"

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class Scene;
class SceneObject;

// The composition container. Services are bound by type, either to an instance that lives in
// the scene or to one the container owns (factories). Components take their collaborators in
// their inject() override:
//
//     void inject(const Container& c) override {
//         Constructor(&c.get<GridController>(), &c.get<GameManager>());
//     }
class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    template <class T> void bindInstance(T& instance) { m_services[typeid(T)] = &instance; }

    // The single component of type T in the scene, inactive objects included, resolved now.
    // Throws std::logic_error when the scene holds none.
    template <class T> T& bindFromScene(const Scene& scene);

    // An object the container owns for its whole life (a factory, a plain service).
    template <class T, class... Args> T& bindOwned(Args&&... args) {
        Owned owned(new T(std::forward<Args>(args)...), [](void* p) { delete static_cast<T*>(p); });
        T& ref = *static_cast<T*>(owned.get());
        m_owned.push_back(std::move(owned));
        bindInstance(ref);
        return ref;
    }

    template <class T> [[nodiscard]] bool has() const { return m_services.count(typeid(T)) != 0; }

    // Throws std::logic_error naming T when nothing is bound for it.
    template <class T> [[nodiscard]] T& get() const {
        const auto it = m_services.find(typeid(T));
        if (it == m_services.end())
            throw std::logic_error("Container::get: nothing is bound for " + typeName<T>() +
                                   "; bind it in the composition root");
        return *static_cast<T*>(it->second);
    }

    // Injects every component of an object and its children, inactive ones included.
    void injectHierarchy(SceneObject& root) const;

private:
    std::unordered_map<std::type_index, void*> m_services;
    // Sole ownership with the type's own deleter, so owned services need no common base.
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    std::vector<Owned> m_owned;
};

} // namespace engine

#include "engine/core/Scene.hpp"

namespace engine {

template <class T> T& Container::bindFromScene(const Scene& scene) {
    T* found = scene.findComponent<T>(true);
    if (!found)
        throw std::logic_error("Container::bindFromScene: the scene holds no " + typeName<T>());
    bindInstance(*found);
    return *found;
}

} // namespace engine
