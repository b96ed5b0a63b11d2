/*
 * Copies the matching child pointers into a new vector, so a caller can destroy children while
 * walking the result, as TransformEx does for immediate destruction.
 */
#include "game/util/TransformExtensions.hpp"

#include "engine/core/SceneObject.hpp"

namespace TransformExtensions {

std::vector<engine::Transform*> Krel_GetFirstLevelChildren(engine::Transform& parent,
                                                           bool includeInactive) {
    std::vector<engine::Transform*> out;
    for (engine::Transform* child : parent.children())
        if (includeInactive || child->object().activeInHierarchy())
            out.push_back(child);
    return out;
}

} // namespace TransformExtensions
