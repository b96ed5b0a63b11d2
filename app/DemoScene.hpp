#pragma once

namespace engine {
class Container;
class Scene;
} // namespace engine

namespace app {

// A stand-in for the game while it is being written: a full 5 x 6 board of numbered rounded
// tiles with shadows, a chain line through some of them, a burst of particles, and two UI
// screens (a top bar with the score and a bottom bar with a button). After about two seconds
// nothing moves any more.
bool loadDemoScene(engine::Scene& scene, engine::Container& container);

} // namespace app
