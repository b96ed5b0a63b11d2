#pragma once

#include "engine/time/Time.hpp"

namespace engine {

class Scene;
class SceneObject;

// Runs the scene's tweens and delayed calls once per frame.
class TweenManager {
public:
    explicit TweenManager(Scene& scene) : m_scene(&scene) {}
    void update(const Time& time);
    // Drops every tween and delayed call bound to the object, without completing them.
    void onObjectDestroyed(SceneObject& object);

private:
    Scene* m_scene;
};

} // namespace engine
