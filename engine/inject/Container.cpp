/*
 * Hands the container to a whole subtree, depth first: an object's own components before any
 * child's.
 */
#include "engine/inject/Container.hpp"

#include "engine/core/Component.hpp"

namespace engine {

void Container::injectHierarchy(SceneObject& root) const {
    for (const auto& c : root.components())
        c->runInject(*this);
    for (std::size_t i = 0; i < root.childCount(); ++i)
        injectHierarchy(root.child(i));
}

} // namespace engine
