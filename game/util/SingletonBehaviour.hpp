#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TypeName.hpp"

#include <cstdint>

// Base of a component type T with one instance, found or created on demand:
//
//     class Music : public SingletonBehaviour<Music> { ... };
//     Music& m = Music::instance(scene);
//
// The base does nothing when a T is created: it neither registers it nor removes duplicates.
// One instance is remembered per T in the scene's context; a remembered instance whose object
// or component is gone is looked up again.
template <class T> class SingletonBehaviour : public engine::Component {
public:
    // The remembered instance when it is still alive in scene; otherwise the first T on an
    // active object of scene; otherwise a T on a new object "<TypeName>_EMERGENCY_SINGLETON".
    [[nodiscard]] static T& instance(engine::Scene& scene);

private:
    // Weak: the ids are checked against the scene on every read.
    struct Remembered {
        std::uint64_t objectId = 0;
        std::uint64_t componentId = 0;
    };
    [[nodiscard]] static T* alive(engine::Scene& scene);
    static T& remember(T& component);
};

template <class T> T* SingletonBehaviour<T>::alive(engine::Scene& scene) {
    const Remembered* remembered = scene.context().find<Remembered>();
    if (!remembered)
        return nullptr;
    engine::SceneObject* object = scene.findObject(remembered->objectId);
    if (!object)
        return nullptr;
    // Compared by id, not address: a destroyed component's memory may hold a new one.
    for (T* t : object->getComponents<T>())
        if (t->id() == remembered->componentId)
            return t;
    return nullptr;
}

template <class T> T& SingletonBehaviour<T>::remember(T& component) {
    component.scene().context().template get<Remembered>() = {component.object().id(),
                                                              component.id()};
    return component;
}

template <class T> T& SingletonBehaviour<T>::instance(engine::Scene& scene) {
    if (T* t = alive(scene))
        return *t;
    if (T* t = scene.findComponent<T>())
        return remember(*t);
    engine::SceneObject& object =
        scene.createObject(engine::typeName<T>() + "_EMERGENCY_SINGLETON");
    return remember(object.addComponent<T>());
}
