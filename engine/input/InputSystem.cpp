#include "engine/input/InputSystem.hpp"

namespace engine {

void InputSystem::update() {}

} // namespace engine
