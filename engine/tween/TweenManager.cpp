/*
 * Advances tweens and delayed calls, both held as entries of one list. A function such as moveTo
 * captures the start and end values in a closure and hands it to tween; delayedCall makes an entry
 * with only a completion callback. update adds the frame's delta to an entry, passes the eased
 * progress to its closure, and on completion kills the entry and runs its callback. Killing only
 * marks an entry; a sweep outside the walk recycles it, so entries stay put while callbacks start
 * or kill others.
 */
#include "engine/tween/TweenManager.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/Scene.hpp"
#include "engine/time/PoseSteps.hpp"
#include "engine/tween/AnimationCurve.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

namespace {
constexpr double kTimeSlack = 1e-6;
} // namespace

struct TweenManager::Impl {
    struct Entry {
        std::uint64_t id = 0;          // 0 marks a free slot
        SceneObject* target = nullptr; // null for a delayed call that lives with the scene
        std::int64_t createdFrame = 0;
        double createdAt = 0.0;         // the scene's game time in that frame
        double createdAtUnscaled = 0.0; // and its unscaled time
        float duration = 0.0f;
        double elapsed = 0.0;
        bool unscaled = false;
        bool isCall = false;
        float stepRate = 0.0f; // poses a second; 0 at every frame
        bool killed = false;
        EaseFunction ease = easeOutQuad;
        std::optional<AnimationCurve> curve;
        std::function<void(float)> apply;
        std::function<void()> onComplete;

        // The clock the entry runs on, now and when it was made.
        [[nodiscard]] double now(const Time& time) const {
            return unscaled ? time.unscaledTime : time.time;
        }
        // Both start times are stored when the entry is made, so setUnscaled can switch the clock
        // afterwards and still find the matching start.
        [[nodiscard]] double start() const { return unscaled ? createdAtUnscaled : createdAt; }
    };

    // Slots keep their addresses and are reused; `order` lists the live ones oldest first, so
    // the update order is the creation order whatever slot a tween landed in.
    std::vector<std::unique_ptr<Entry>> slots;
    std::vector<Entry*> free;
    std::vector<Entry*> order;
    std::size_t active = 0;
    std::uint64_t nextId = 1;
    int updating = 0;

    // Appends the entry to order, so it runs after the older ones. The target's count goes up here
    // and down in kill, which lets killAll skip objects without tweens.
    Entry& allocate(SceneObject* target, const Time& time) {
        Entry* e = nullptr;
        if (!free.empty()) {
            e = free.back();
            free.pop_back();
        } else {
            slots.push_back(std::make_unique<Entry>());
            e = slots.back().get();
        }
        *e = Entry{};
        e->id = nextId++;
        e->target = target;
        e->createdFrame = time.frameCount;
        e->createdAt = time.time;
        e->createdAtUnscaled = time.unscaledTime;
        order.push_back(e);
        ++active;
        if (target)
            ++target->m_tweenCount;
        return *e;
    }

    // Newest first: options are set on a tween right after it was made.
    [[nodiscard]] Entry* find(std::uint64_t id) const {
        if (id == 0)
            return nullptr;
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            if ((*it)->id == id)
                return *it;
        return nullptr;
    }

    // Killed entries stay in their slots until the next sweep, so a walk over `order` never
    // sees it change under it; only the counts drop at once.
    void kill(Entry& e) {
        // A second kill must not lower the counts twice, nor touch the target, which may be gone
        // while the dead entry waits for the sweep.
        if (e.killed)
            return;
        e.killed = true;
        --active;
        if (e.target)
            --e.target->m_tweenCount;
    }

    // Emptying an entry also releases its closures. This must not run during update: it would
    // shift entries under the loop's index and could destroy a closure that is still executing.
    void sweep() {
        std::erase_if(order, [this](Entry* e) {
            if (!e->killed)
                return false;
            *e = Entry{};
            free.push_back(e);
            return true;
        });
    }
};

// Like the other setters, does nothing once the entry is swept. Ids are not reused, so an old
// reference never reaches a newer tween in the same slot.
TweenRef& TweenRef::setEase(EaseFunction ease) {
    if (auto* e = m_manager ? m_manager->m_impl->find(m_id) : nullptr)
        e->ease = ease;
    return *this;
}

// A curve takes precedence over an ease, whichever was set last.
TweenRef& TweenRef::setCurve(const AnimationCurve& curve) {
    if (auto* e = m_manager ? m_manager->m_impl->find(m_id) : nullptr)
        e->curve = curve;
    return *this;
}

TweenRef& TweenRef::onComplete(std::function<void()> callback) {
    if (auto* e = m_manager ? m_manager->m_impl->find(m_id) : nullptr)
        e->onComplete = std::move(callback);
    return *this;
}

TweenRef& TweenRef::setUnscaled(bool unscaled) {
    if (auto* e = m_manager ? m_manager->m_impl->find(m_id) : nullptr)
        e->unscaled = unscaled;
    return *this;
}

TweenRef& TweenRef::setStepRate(float posesPerSecond) {
    if (auto* e = m_manager ? m_manager->m_impl->find(m_id) : nullptr)
        e->stepRate = std::max(posesPerSecond, 0.0f);
    return *this;
}

bool TweenRef::isActive() const {
    const auto* e = m_manager ? m_manager->m_impl->find(m_id) : nullptr;
    return e && !e->killed;
}

void TweenRef::kill() {
    if (auto* e = m_manager ? m_manager->m_impl->find(m_id) : nullptr) {
        m_manager->m_impl->kill(*e);
        if (m_manager->m_impl->updating == 0)
            m_manager->m_impl->sweep();
    }
}

TweenManager::TweenManager(Scene& scene) : m_scene(&scene), m_impl(std::make_unique<Impl>()) {}

TweenManager::~TweenManager() = default;

TweenRef TweenManager::tween(SceneObject& target, float duration,
                             std::function<void(float)> apply) {
    Impl::Entry& e = m_impl->allocate(&target, m_scene->time());
    e.duration = duration;
    e.apply = std::move(apply);
    return {this, e.id};
}

// The closure refers to the target's transform, so the tween must not outlive the target;
// onObjectDestroyed is what ends it.
TweenRef TweenManager::moveTo(SceneObject& target, const glm::vec3& world, float duration) {
    Transform& t = target.transform();
    const glm::vec3 from = t.position();
    return tween(target, duration,
                 [&t, from, world](float e) { t.setPosition(glm::mix(from, world, e)); });
}

namespace {

// One world axis only, so that tweens of other axes on the same transform run beside it.
TweenRef moveAxis(TweenManager& m, SceneObject& target, int axis, float to, float duration) {
    Transform& t = target.transform();
    const float from = t.position()[axis];
    return m.tween(target, duration, [&t, axis, from, to](float e) {
        // The position is read afresh and one component replaced, so what another axis's tween set
        // in the same frame is kept. Going from 2 to 6, an eased progress of 0.25 gives 3.
        glm::vec3 p = t.position();
        p[axis] = from + (to - from) * e;
        t.setPosition(p);
    });
}

// A quaternion and its negative are the same rotation; a negative dot product means the other sign
// of the start lies closer, so it is flipped to turn the shorter way.
glm::quat shortestSlerp(glm::quat from, const glm::quat& to, float e) {
    if (glm::dot(from, to) < 0.0f)
        from = -from;
    return glm::normalize(glm::slerp(from, to, e));
}

} // namespace

TweenRef TweenManager::moveXTo(SceneObject& target, float worldX, float duration) {
    return moveAxis(*this, target, 0, worldX, duration);
}

TweenRef TweenManager::moveYTo(SceneObject& target, float worldY, float duration) {
    return moveAxis(*this, target, 1, worldY, duration);
}

TweenRef TweenManager::moveZTo(SceneObject& target, float worldZ, float duration) {
    return moveAxis(*this, target, 2, worldZ, duration);
}

TweenRef TweenManager::scaleTo(SceneObject& target, const glm::vec3& localScale, float duration) {
    Transform& t = target.transform();
    const glm::vec3 from = t.localScale();
    return tween(target, duration, [&t, from, localScale](float e) {
        t.setLocalScale(glm::mix(from, localScale, e));
    });
}

TweenRef TweenManager::rotateTo(SceneObject& target, const glm::vec3& worldEuler, float duration) {
    Transform& t = target.transform();
    const glm::quat from = t.rotation();
    const glm::quat to = eulerToQuat(worldEuler);
    return tween(target, duration,
                 [&t, from, to](float e) { t.setRotation(shortestSlerp(from, to, e)); });
}

TweenRef TweenManager::localRotateTo(SceneObject& target, const glm::vec3& localEuler,
                                     float duration) {
    Transform& t = target.transform();
    const glm::quat from = t.localRotation();
    const glm::quat to = eulerToQuat(localEuler);
    return tween(target, duration,
                 [&t, from, to](float e) { t.setLocalRotation(shortestSlerp(from, to, e)); });
}

TweenRef TweenManager::floatTo(SceneObject& target, float from, float to, float duration,
                               std::function<void(float)> set) {
    return tween(target, duration,
                 [from, to, set = std::move(set)](float e) { set(from + (to - from) * e); });
}

// The function sits in onComplete and there is no apply. Even a delay of 0 waits for the next
// frame, because update skips entries made in the current one.
TweenRef TweenManager::delayedCall(SceneObject* target, float delay, std::function<void()> fn,
                                   bool unscaled) {
    Impl::Entry& e = m_impl->allocate(target, m_scene->time());
    e.duration = delay;
    e.unscaled = unscaled;
    e.isCall = true;
    e.onComplete = std::move(fn);
    return {this, e.id};
}

void TweenManager::killAll(SceneObject& target) {
    if (target.m_tweenCount == 0)
        return;
    for (Impl::Entry* e : m_impl->order)
        if (e->target == &target)
            m_impl->kill(*e);
    if (m_impl->updating == 0)
        m_impl->sweep();
}

std::size_t TweenManager::activeCount() const {
    return m_impl->active;
}

std::size_t TweenManager::activeCount(const SceneObject& target) const {
    return target.m_tweenCount;
}

double TweenManager::secondsUntilDue(const Time& time) const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Impl::Entry* e : m_impl->order) {
        if (e->killed)
            continue;
        if (!e->isCall && e->stepRate <= 0.0f)
            return 0.0;
        double left = std::max(0.0, e->duration - e->elapsed);
        if (!e->isCall) {
            const double now = e->now(time);
            // The earlier of the next pose and the end is moved to the pose grid. At clock time
            // 1.0 with 12 poses a second, the next pose is due at 1.0833; the first grid tick from
            // there is 33/30 = 1.1, so left becomes 0.1.
            left = secondsToPoseGrid(now, std::min(left, secondsToNextStep(now, e->stepRate)));
        }
        // Scaled entries count in game time, so 0.1 left at a time scale of 0.5 is 0.2 unscaled
        // seconds; at scale 0 they do not advance and are left out.
        if (e->unscaled)
            soonest = std::min(soonest, left);
        else if (time.timeScale > 0.0f)
            soonest = std::min(soonest, left / time.timeScale);
    }
    return soonest;
}

void TweenManager::update(const Time& time) {
    ++m_impl->updating;
    // Index loop: callbacks may start new tweens, which are appended and wait for the next
    // frame.
    for (std::size_t i = 0; i < m_impl->order.size(); ++i) {
        Impl::Entry& e = *m_impl->order[i];
        if (e.killed || e.createdFrame == time.frameCount)
            continue;
        e.elapsed += e.unscaled ? time.unscaledDeltaTime : time.deltaTime;
        const bool done = e.elapsed + kTimeSlack >= e.duration;
        if (!e.isCall) {
            // A stepped tween shows the pose of the last step it passed.
            const double shown =
                e.stepRate > 0.0f ? steppedElapsed(e.start(), e.now(time), e.stepRate) : e.elapsed;
            // With 10 poses a second, a start at 1.05 and a clock at 1.27, the last step is 1.2,
            // so shown is 0.15 and a duration of 0.6 gives t = 0.25. A duration of 0 is done on
            // its first update, so it is never divided by.
            const float t = done ? 1.0f : static_cast<float>(shown / e.duration);
            // The ease is skipped at the end to give exactly 1; a curve is still evaluated there
            // and its own value is used.
            e.apply(e.curve ? e.curve->evaluate(t) : (done ? 1.0f : e.ease(t)));
        }
        // apply may have killed its own tween, and then no completion callback runs.
        if (!done || e.killed)
            continue;
        m_impl->kill(e);
        if (e.onComplete) {
            // Moved out first: the callback may start tweens, which must not see it.
            auto callback = std::move(e.onComplete);
            callback();
        }
    }
    --m_impl->updating;
    if (m_impl->updating == 0)
        m_impl->sweep();
}

// Must run while the object still exists, because killing an entry lowers the count stored in it.
void TweenManager::onObjectDestroyed(SceneObject& object) {
    killAll(object);
}

} // namespace engine
