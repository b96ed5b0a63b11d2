#pragma once

#include <functional>

namespace engine {
class Container;
class Scene;
} // namespace engine

namespace app {

// Builds the scene to show; false when start-up must stop (it has logged why).
using SceneLoader = std::function<bool(engine::Scene&, engine::Container&)>;

} // namespace app
