/*
 * Keeps the ownership tree of scene objects and carries changes of the active state down it.
 * Creating a child or attaching a component ends in a call to the scene, which runs the lifecycle.
 * Both setActive and reparent finish in refreshActiveState, since an object's own flag and its
 * ancestors' flags together decide whether it is active.
 */
#include "engine/core/SceneObject.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Scene.hpp"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// One atomic counter serves every scene in the process, so ids stay distinct across scenes and
// threads; the first is 1.
std::uint64_t nextObjectId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
} // namespace

SceneObject::SceneObject(Scene& scene, std::string name)
    : m_scene(&scene), m_id(nextObjectId()), m_name(std::move(name)), m_transform(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (!o->m_activeSelf)
            return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (m_activeSelf == active)
        return;
    m_activeSelf = active;
    refreshActiveState();
}

void SceneObject::refreshActiveState() {
    const bool active = activeInHierarchy();
    for (const auto& c : m_components) {
        if (!active)
            m_scene->routines().stopAll(*c);
        c->refreshEnabled();
    }
    // A child switched off by its own flag is inactive whatever happens above it, so its subtree
    // has nothing to refresh.
    for (const auto& child : m_children)
        if (child->m_activeSelf)
            child->refreshActiveState();
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (const auto& c : m_children)
        if (c->m_name == name)
            return c.get();
    return nullptr;
}

SceneObject* SceneObject::findDescendant(std::string_view name) const {
    for (const auto& c : m_children) {
        if (c->m_name == name)
            return c.get();
        if (SceneObject* d = c->findDescendant(name))
            return d;
    }
    return nullptr;
}

SceneObject& SceneObject::createChild(std::string name) {
    return m_scene->createObject(std::move(name), this);
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Owner and kind bits are set before the scene is told, because lifecycle code may run inside
    // that call and getComponent skips objects lacking the bits.
    c.m_object = this;
    m_kinds |= c.m_kinds;
    m_components.push_back(std::move(component));
    m_scene->onComponentAttached(c);
    return c;
}

void SceneObject::wakeMoveSleepers() {
    for (const auto& c : m_components)
        c->wakeForMove();
}

void SceneObject::reparent(SceneObject* newParent) {
    if (newParent == m_parent)
        return;
    std::unique_ptr<SceneObject> self = m_scene->detach(*this);
    m_parent = newParent;
    if (newParent)
        newParent->m_children.push_back(std::move(self));
    else
        m_scene->attachRoot(std::move(self));
    refreshActiveState();
}

} // namespace engine
