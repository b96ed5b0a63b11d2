#pragma once

namespace engine {

class Scene;

// Colliders, ray casts and rigid bodies of one scene, integrated on the fixed step.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene) : m_scene(&scene) {}
    void step(float dt);

private:
    Scene* m_scene;
};

} // namespace engine
