/*
 * Keeps coroutines suspended until their wait ends and then resumes them. A started routine gets a
 * record and runs its first step at once; suspend stores what it waits for next. From then on
 * resumeDue, resumeAfterFixedStep or the end of an awaited routine leads to resume, and finish
 * frees the record once the coroutine is done or killed. Records keep their addresses and are
 * reused through a free list, while ids are never reused, so an old handle cannot reach a newer
 * routine.
 */
#include "engine/routine/RoutineScheduler.hpp"

#include "engine/core/Component.hpp"

#include <algorithm>
#include <cassert>
#include <limits>

namespace engine {

namespace {
// Waits are compared with a little slack so that accumulated float deltas never make a wait of
// k frames take k + 1.
constexpr double kTimeSlack = 1e-6;
} // namespace

namespace detail {

void suspendOn(RoutineRecord* record, const WaitRequest& request) {
    record->scheduler->suspend(*record, request);
}

bool routineRunning(RoutineRecord* record, std::uint64_t id) {
    return record->scheduler->isRunning(id);
}

std::uint64_t startChild(RoutineRecord* record, Routine routine) {
    return record->scheduler->startChild(*record, std::move(routine));
}

} // namespace detail

bool RoutineHandle::isRunning() const {
    return m_scheduler && m_scheduler->isRunning(m_id);
}

void RoutineHandle::stop() {
    if (m_scheduler)
        m_scheduler->stop(m_id);
}

// Only slots with an id still own a coroutine frame; finish has already destroyed the frames of
// the freed ones.
RoutineScheduler::~RoutineScheduler() {
    for (auto& r : m_records)
        if (r->id != 0 && r->handle)
            r->handle.destroy();
}

RoutineRecord& RoutineScheduler::allocate() {
    if (!m_free.empty()) {
        RoutineRecord* r = m_free.back();
        m_free.pop_back();
        return *r;
    }
    m_records.push_back(std::make_unique<RoutineRecord>());
    return *m_records.back();
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    auto handle = routine.release();
    if (!handle)
        return {};
    RoutineRecord& r = allocate();
    r = RoutineRecord{};
    r.scheduler = this;
    r.id = m_nextId++;
    r.handle = handle;
    r.owner = &owner;
    handle.promise().record = &r;
    // The first step may run to its end inside resume, which wipes the record, so the id is copied
    // before. The caller then gets a handle that already reads as not running.
    const std::uint64_t id = r.id;
    resume(r);
    return {this, id};
}

// The child takes the parent's owner, so stopAll on that component ends both.
std::uint64_t RoutineScheduler::startChild(RoutineRecord& parent, Routine routine) {
    return start(*parent.owner, std::move(routine)).id();
}

RoutineRecord* RoutineScheduler::find(std::uint64_t id) const {
    if (id == 0)
        return nullptr;
    for (const auto& r : m_records)
        if (r->id == id)
            return r.get();
    return nullptr;
}

// A killed routine counts as ended at once, even while its record waits for the current step to
// return.
bool RoutineScheduler::isRunning(std::uint64_t id) const {
    const RoutineRecord* r = find(id);
    return r && !r->killed;
}

std::size_t RoutineScheduler::runningCount() const {
    std::size_t n = 0;
    for (const auto& r : m_records)
        n += (r->id != 0 && !r->killed) ? 1 : 0;
    return n;
}

std::size_t RoutineScheduler::runningCount(const Component& owner) const {
    std::size_t n = 0;
    for (const auto& r : m_records)
        n += (r->id != 0 && !r->killed && r->owner == &owner) ? 1 : 0;
    return n;
}

bool RoutineScheduler::isExecuting(const Component& owner) const {
    for (const auto& r : m_records)
        if (r->id != 0 && r->running && r->owner == &owner)
            return true;
    return false;
}

void RoutineScheduler::suspend(RoutineRecord& record, const WaitRequest& request) {
    record.wait = request;
    if (request.kind == WaitKind::Routine)
        m_routineWaiters.push_back(&record);
    // Both counters are noted so that the frame phases cannot resume the routine in the frame or
    // fixed step it began to wait in: a wait begun in frame 10 is first considered in frame 11.
    record.waitFrame = m_time->frameCount;
    record.waitFixedStep = m_time->fixedStepCount;
    if (request.kind == WaitKind::Seconds)
        record.resumeAt = m_time->time + request.seconds;
    else if (request.kind == WaitKind::UnscaledSeconds)
        record.resumeAt = m_time->unscaledTime + request.seconds;
}

void RoutineScheduler::resume(RoutineRecord& record) {
    if (record.wait.kind == WaitKind::Routine)
        std::erase(m_routineWaiters, &record);
    // Cleared before the step, since the step may store its next wait through suspend; clearing
    // afterwards would wipe that one out.
    record.wait = {};
    record.running = true;
    record.handle.resume();
    record.running = false;
    if (record.handle.done() || record.killed)
        finish(record);
}

void RoutineScheduler::finish(RoutineRecord& record) {
    if (record.running) {
        // Stopped from inside its own step: the frame is destroyed once the step returns.
        record.killed = true;
        return;
    }
    // The id is kept because the record is wiped before its waiters are looked up. The slot is
    // already free by then, so a woken waiter may start a routine in it, and record must not be
    // used after wakeWaitersOf.
    const std::uint64_t id = record.id;
    if (record.wait.kind == WaitKind::Routine)
        std::erase(m_routineWaiters, &record);
    record.handle.destroy();
    record = RoutineRecord{};
    m_free.push_back(&record);
    wakeWaitersOf(id);
}

void RoutineScheduler::wakeWaitersOf(std::uint64_t id) {
    // A resumed waiter leaves the list, and its step may change the list further: look again
    // from the start after each one.
    for (std::size_t i = 0; i < m_routineWaiters.size();) {
        RoutineRecord& r = *m_routineWaiters[i];
        // A killed waiter stays in the list until finish removes it, so it has to be passed over
        // here.
        if (r.id != 0 && !r.killed && !r.running && r.wait.routine == id) {
            resume(r);
            i = 0;
        } else {
            ++i;
        }
    }
}

void RoutineScheduler::stop(std::uint64_t id) {
    if (RoutineRecord* r = find(id)) {
        r->killed = true;
        finish(*r);
    }
}

void RoutineScheduler::stopAll(const Component& owner) {
    // Mark first, so that routines of the same owner waiting on each other are not woken.
    for (auto& r : m_records)
        if (r->id != 0 && r->owner == &owner)
            r->killed = true;
    // Goes by index because finish can wake routines of other owners, and these may start new ones
    // and grow m_records.
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        RoutineRecord& r = *m_records[i];
        if (r.id != 0 && r.owner == &owner)
            finish(r);
    }
}

bool RoutineScheduler::due(const RoutineRecord& r, bool inputArrived) const {
    if (r.id == 0 || r.running || r.killed || r.waitFrame >= m_time->frameCount)
        return false;
    switch (r.wait.kind) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::Input:
        return inputArrived;
    case WaitKind::Seconds:
        // With resumeAt at 2.5, a clock that has summed up to only 2.4999995 passes, as the slack
        // lifts it to 2.5000005.
        return m_time->time + kTimeSlack >= r.resumeAt;
    case WaitKind::UnscaledSeconds:
        return m_time->unscaledTime + kTimeSlack >= r.resumeAt;
    // Fixed-step waits are left to resumeAfterFixedStep and routine waits to wakeWaitersOf.
    default:
        return false;
    }
}

double RoutineScheduler::secondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& r : m_records) {
        if (r->id == 0 || r->killed)
            continue;
        switch (r->wait.kind) {
        case WaitKind::NextFrame:
        case WaitKind::FixedStep:
            return 0.0;
        case WaitKind::Seconds:
            // The wait is in game time but the result in unscaled time: 1 second left at a time
            // scale of 0.5 is 2 seconds away. At scale 0 game time stands still, so the wait is
            // left out.
            if (m_time->timeScale > 0.0f)
                soonest = std::min(soonest,
                                   std::max(0.0, r->resumeAt - m_time->time) / m_time->timeScale);
            break;
        case WaitKind::UnscaledSeconds:
            soonest = std::min(soonest, std::max(0.0, r->resumeAt - m_time->unscaledTime));
            break;
        default: // a routine that waits for another one wakes with it, one on input with that
            break;
        }
    }
    return soonest;
}

void RoutineScheduler::resumeDue(bool inputArrived) {
    // Index loop: routines started during the pass land in new or reused slots; a reused slot
    // is never due in the frame it was filled in (its waitFrame is this frame).
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        RoutineRecord& r = *m_records[i];
        if (due(r, inputArrived))
            resume(r);
    }
}

void RoutineScheduler::resumeAfterFixedStep() {
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        RoutineRecord& r = *m_records[i];
        // Compares step counts, not frames, so a routine can go on once per fixed step even when
        // several fall in one frame.
        if (r.id != 0 && !r.running && !r.killed && r.wait.kind == WaitKind::FixedStep &&
            r.waitFixedStep < m_time->fixedStepCount)
            resume(r);
    }
}

} // namespace engine
