#pragma once

namespace engine {
class Container;
class Scene;
} // namespace engine

// The composition root: binds the scene's single instances (GameManager, GridController,
// LevelController, GUIManager), resolved at once, and the tile factory over the tile template
// of the assets configuration. The scene then injects every component through its inject().
class ServiceInstaller {
public:
    // Throws std::logic_error with one line naming what is missing: a single instance the
    // scene does not hold exactly once, or a tile template that is not registered.
    static void InstallBindings(engine::Scene& scene, engine::Container& container);
};
