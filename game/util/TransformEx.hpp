#pragma once

namespace engine {
class Transform;
}

namespace TransformEx {

// Destroys the object of every direct child, active or not, at the end of the frame.
engine::Transform& Krel_DestroyAllChildren(engine::Transform& transform);
// Destroys the object of every direct child, active or not, at once (deferred only for an
// object whose own routine is running, see Scene::destroyImmediate).
engine::Transform& Krel_DestroyImmediateAllChildren(engine::Transform& transform);

} // namespace TransformEx
