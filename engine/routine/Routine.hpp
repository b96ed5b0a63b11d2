#pragma once

#include "engine/routine/Coroutine.hpp"

#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineRecord;

// A resumable routine: a C++20 coroutine that yields waits. It does nothing until a component
// starts it (Component::startRoutine); from then on it belongs to that component and is
// destroyed with it.
//
//     Routine GridController::dropIn() {
//         for (int x = 0; x < w; ++x) {
//             releaseColumn(x);
//             co_await seconds(0.15f);
//         }
//         co_await nextFrame();
//     }
class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(coro::coroutine_handle<promise_type> h) : m_handle(h) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine over to the scheduler.
    coro::coroutine_handle<promise_type> release() { return std::exchange(m_handle, {}); }

private:
    void reset() {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }
    coro::coroutine_handle<promise_type> m_handle{};
};

// A weak, move-only reference to a started routine. It stays valid to query and stop after the
// routine has ended or its component is gone.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(RoutineScheduler* scheduler, std::uint64_t id)
        : m_scheduler(scheduler), m_id(id) {}
    RoutineHandle(RoutineHandle&& other) noexcept
        : m_scheduler(std::exchange(other.m_scheduler, nullptr)),
          m_id(std::exchange(other.m_id, 0)) {}
    RoutineHandle& operator=(RoutineHandle&& other) noexcept {
        m_scheduler = std::exchange(other.m_scheduler, nullptr);
        m_id = std::exchange(other.m_id, 0);
        return *this;
    }
    RoutineHandle(const RoutineHandle&) = delete;
    RoutineHandle& operator=(const RoutineHandle&) = delete;

    [[nodiscard]] bool isRunning() const;
    [[nodiscard]] bool empty() const { return m_id == 0; }
    [[nodiscard]] std::uint64_t id() const { return m_id; }
    // Stops the routine without running the rest of it; a no-op when it has ended.
    void stop();
    void reset() { *this = RoutineHandle(); }

private:
    RoutineScheduler* m_scheduler = nullptr;
    std::uint64_t m_id = 0;
};

// What a routine can wait for. Each wait finishes in a later frame than the one it began in.
enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    Seconds,
    UnscaledSeconds,
    FixedStep,
    Routine,
    Input
};

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::uint64_t routine = 0;
};

namespace detail {
void suspendOn(RoutineRecord* record, const WaitRequest& request);
[[nodiscard]] bool routineRunning(RoutineRecord* record, std::uint64_t id);
[[nodiscard]] std::uint64_t startChild(RoutineRecord* record, Routine routine);
} // namespace detail

struct WaitAwaiter {
    WaitRequest request;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<Routine::promise_type> h) {
        detail::suspendOn(h.promise().record, request);
    }
    void await_resume() const noexcept {}
};

// Waits until another routine has ended; ready at once when it already has.
struct RoutineAwaiter {
    std::uint64_t id = 0;
    RoutineRecord* self = nullptr;
    [[nodiscard]] bool await_ready() noexcept { return id == 0; }
    bool await_suspend(coro::coroutine_handle<Routine::promise_type> h) {
        self = h.promise().record;
        if (!detail::routineRunning(self, id))
            return false;
        detail::suspendOn(self, {WaitKind::Routine, 0.0, id});
        return true;
    }
    void await_resume() const noexcept {}
};

// Awaits a routine as a nested step: it is started on the same component, and the caller goes
// on when it has ended.
struct NestedRoutineAwaiter {
    Routine routine;
    std::uint64_t id = 0;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    bool await_suspend(coro::coroutine_handle<Routine::promise_type> h) {
        RoutineRecord* self = h.promise().record;
        id = detail::startChild(self, std::move(routine));
        if (!detail::routineRunning(self, id))
            return false;
        detail::suspendOn(self, {WaitKind::Routine, 0.0, id});
        return true;
    }
    void await_resume() const noexcept {}
};

[[nodiscard]] inline WaitAwaiter nextFrame() {
    return {{WaitKind::NextFrame}};
}
[[nodiscard]] inline WaitAwaiter seconds(double s) {
    return {{WaitKind::Seconds, s}};
}
[[nodiscard]] inline WaitAwaiter unscaledSeconds(double s) {
    return {{WaitKind::UnscaledSeconds, s}};
}
[[nodiscard]] inline WaitAwaiter nextFixedStep() {
    return {{WaitKind::FixedStep}};
}
// The next frame that brings input (a pointer that moved, a press, a release, a key): a routine
// that follows the pointer sleeps while nothing arrives, and so does the frame loop.
[[nodiscard]] inline WaitAwaiter nextInput() {
    return {{WaitKind::Input}};
}
[[nodiscard]] inline RoutineAwaiter until(const RoutineHandle& h) {
    return {h.id()};
}

inline RoutineAwaiter operator co_await(const RoutineHandle& h) {
    return {h.id()};
}
inline NestedRoutineAwaiter operator co_await(Routine&& r) {
    return {std::move(r)};
}

} // namespace engine
