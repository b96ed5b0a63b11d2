#include "game/util/TransformEx.hpp"

#include "engine/core/Scene.hpp"
#include "game/util/TransformExtensions.hpp"

namespace TransformEx {

engine::Transform& Krel_DestroyAllChildren(engine::Transform& transform) {
    for (engine::Transform* child : transform.children())
        child->object().scene().destroy(child->object());
    return transform;
}

engine::Transform& Krel_DestroyImmediateAllChildren(engine::Transform& transform) {
    // A snapshot: destroying a child removes it from the list being walked.
    for (engine::Transform* child :
         TransformExtensions::Krel_GetFirstLevelChildren(transform, true))
        child->object().scene().destroyImmediate(child->object());
    return transform;
}

} // namespace TransformEx
