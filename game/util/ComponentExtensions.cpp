#include "game/util/ComponentExtensions.hpp"

#include "engine/core/Component.hpp"

namespace ComponentExtensions {

namespace {

// Parameters by value: the routine's frame keeps them alive across the wait.
engine::Routine ExecuteAfterTime(std::function<void()> theDelegate, float delay) {
    co_await engine::seconds(delay);
    theDelegate();
}

} // namespace

void Invoke(engine::Component& me, std::function<void()> theDelegate, float time) {
    me.startRoutine(ExecuteAfterTime(std::move(theDelegate), time));
}

} // namespace ComponentExtensions
