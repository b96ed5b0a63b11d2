#include "engine/physics/PhysicsWorld.hpp"

namespace engine {

void PhysicsWorld::step(float) {}

} // namespace engine
