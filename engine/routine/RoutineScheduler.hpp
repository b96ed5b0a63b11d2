#pragma once

#include "engine/routine/Routine.hpp"
#include "engine/time/Time.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;

struct RoutineRecord {
    RoutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0; // 0 marks a free slot
    coro::coroutine_handle<Routine::promise_type> handle{};
    Component* owner = nullptr;
    WaitRequest wait{};
    double resumeAt = 0.0;
    std::int64_t waitFrame = 0;
    std::int64_t waitFixedStep = 0;
    bool running = false;
    bool killed = false;
};

// Runs the routines of one scene. Records are pooled, so starting and resuming routines in a
// steady state allocates nothing beyond the coroutine frames themselves.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : m_time(&time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Registers the routine and runs its first step at once.
    RoutineHandle start(Component& owner, Routine routine);
    void stop(std::uint64_t id);
    void stopAll(const Component& owner);
    [[nodiscard]] bool isRunning(std::uint64_t id) const;
    [[nodiscard]] std::size_t runningCount() const;
    [[nodiscard]] std::size_t runningCount(const Component& owner) const;
    // True while a routine of this component is executing (not merely suspended).
    [[nodiscard]] bool isExecuting(const Component& owner) const;
    // Seconds of unscaled time until a routine is next due: 0 while one waits for a frame or a
    // physics step, the time to the nearest timed wait, infinity when none waits on time.
    [[nodiscard]] double secondsUntilDue() const;

    // Frame phases. inputArrived: this frame brought input (InputSystem::arrived).
    void resumeDue(bool inputArrived);
    void resumeAfterFixedStep();

    // Used by the awaiters.
    void suspend(RoutineRecord& record, const WaitRequest& request);
    std::uint64_t startChild(RoutineRecord& parent, Routine routine);
    [[nodiscard]] RoutineRecord* find(std::uint64_t id) const;

private:
    RoutineRecord& allocate();
    void resume(RoutineRecord& record);
    void finish(RoutineRecord& record);
    void wakeWaitersOf(std::uint64_t id);
    [[nodiscard]] bool due(const RoutineRecord& record, bool inputArrived) const;

    const Time* m_time;
    std::vector<std::unique_ptr<RoutineRecord>> m_records;
    std::vector<RoutineRecord*> m_free;
    std::uint64_t m_nextId = 1;
    // Routines suspended until another routine ends, in the order they began to wait: an
    // ending routine looks through these alone.
    std::vector<RoutineRecord*> m_routineWaiters;
};

} // namespace engine
