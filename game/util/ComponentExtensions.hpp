#pragma once

#include <functional>

namespace engine {
class Component;
}

namespace ComponentExtensions {

// Calls theDelegate once after time seconds of game time, as a routine of me: it does not run
// if me's object is destroyed or deactivated first, and a time scale of 0 holds it back.
void Invoke(engine::Component& me, std::function<void()> theDelegate, float time);

} // namespace ComponentExtensions
