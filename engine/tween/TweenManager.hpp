#pragma once

#include "engine/time/Time.hpp"
#include "engine/tween/Ease.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class AnimationCurve;
class Scene;
class SceneObject;

class TweenManager;

// A weak reference to a tween or delayed call, for chaining options right after creation and
// for asking later whether it still runs. Options set after the first update still apply.
class TweenRef {
public:
    TweenRef() = default;
    TweenRef(TweenManager* manager, std::uint64_t id) : m_manager(manager), m_id(id) {}

    // Easing of normalised progress; the default is easeOutQuad.
    TweenRef& setEase(EaseFunction ease);
    // An editor-made curve used as the easing (evaluated at normalised progress).
    TweenRef& setCurve(const AnimationCurve& curve);
    TweenRef& onComplete(std::function<void()> callback);
    // Runs on unscaled time (ignores the time scale).
    TweenRef& setUnscaled(bool unscaled = true);
    // Moves at this many poses a second instead of at every frame (0: every frame), ending on
    // its last pose as ever: a slow glide that looks as smooth that way lets the loop sleep
    // between poses.
    TweenRef& setStepRate(float posesPerSecond);

    [[nodiscard]] bool isActive() const;
    // Stops without completing: no final value, no completion callback.
    void kill();
    [[nodiscard]] std::uint64_t id() const { return m_id; }

private:
    TweenManager* m_manager = nullptr;
    std::uint64_t m_id = 0;
};

// Runs the scene's tweens and delayed calls once per frame, after the routines, oldest first:
// when two tweens set the same property, the newer one has the last word. A tween is bound to a
// target object and dies with it. Several tweens on one target run side by side; starting one
// never stops another.
class TweenManager {
public:
    explicit TweenManager(Scene& scene);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The building block: apply(eased progress in [0, 1]) is called on every update of the
    // tween, with exactly 1 on the last; the caller captures start and end values.
    TweenRef tween(SceneObject& target, float duration, std::function<void(float)> apply);

    // Transform tweens; positions and rotations are world values, scales local. The start
    // value is the current one when the tween is made.
    TweenRef moveTo(SceneObject& target, const glm::vec3& world, float duration);
    TweenRef moveXTo(SceneObject& target, float worldX, float duration);
    TweenRef moveYTo(SceneObject& target, float worldY, float duration);
    TweenRef moveZTo(SceneObject& target, float worldZ, float duration);
    TweenRef scaleTo(SceneObject& target, const glm::vec3& localScale, float duration);
    // To Euler angles (degrees) the shortest way round.
    TweenRef rotateTo(SceneObject& target, const glm::vec3& worldEuler, float duration);
    TweenRef localRotateTo(SceneObject& target, const glm::vec3& localEuler, float duration);
    // A plain float from -> to, handed to set on every update.
    TweenRef floatTo(SceneObject& target, float from, float to, float duration,
                     std::function<void(float)> set);

    // Calls fn once after delay seconds (game time, or unscaled time). With a target the call
    // is dropped when the target is destroyed first; without one it lives with the scene.
    TweenRef delayedCall(SceneObject* target, float delay, std::function<void()> fn,
                         bool unscaled = false);

    // Stops every tween and delayed call of the target without completing them.
    void killAll(SceneObject& target);
    [[nodiscard]] std::size_t activeCount() const;
    [[nodiscard]] std::size_t activeCount(const SceneObject& target) const;
    // Seconds of unscaled time until the next update that changes anything: 0 while a tween
    // runs at every frame, the time to the next pose of a stepped tween or to the next delayed
    // call, or infinity when nothing is pending.
    [[nodiscard]] double secondsUntilDue(const Time& time) const;

    // Frame phase and destruction hook (called by Scene).
    void update(const Time& time);
    void onObjectDestroyed(SceneObject& object);

private:
    friend class TweenRef;
    struct Impl;
    Scene* m_scene;
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine
