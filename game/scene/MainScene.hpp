#pragma once

namespace engine {
class Container;
class Scene;
} // namespace engine

// The game's one scene, built in code: camera, light, board, managers, chain input, canvas and
// UI event system. The app, the tests and the automation driver all start the game here.
class MainScene {
public:
    // Names of objects other code looks up.
    static constexpr const char* CameraName = "Main Camera";
    static constexpr const char* BoardName = "Board";
    static constexpr const char* CanvasName = "Canvas";
    // The object the tutorial controller lives on.
    static constexpr const char* TutorialName = "Tutorial";

    // Builds one object hierarchy into the scene (no bindings, no lifecycle).
    static void Build(engine::Scene& scene);
};

// Loads the main scene into an empty scene: checks the configuration assets, registers the
// templates, builds the objects, installs the bindings into container and lets the scene inject
// and enable everything. The scene must have its platform set and the configuration its
// assets folder. On failure writes one error line (the file and member, or the missing piece)
// and returns false; the caller should then exit with a non-zero status.
[[nodiscard]] bool loadMainScene(engine::Scene& scene, engine::Container& container);
