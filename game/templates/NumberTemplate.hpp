#pragma once

namespace engine {
class SceneObject;
class TemplateRegistry;
} // namespace engine

// The tile as an editor would have saved it: a rounded, lit body on the "Numbers" layer with a
// box collider, the value in bold white on its face, a soft shadow, a rim shown while selected,
// a trail, a burst for selection and two for a raise, and an animator whose "State" 0, 1, 2 is
// rest, selected (a gentle pulse) and rejected (a short shake).
class NumberTemplate {
public:
    // The name the assets configuration uses for the tile template.
    static constexpr const char* Name = "NumberTile";
    // The layer the chain input's ray is masked to.
    static constexpr int Layer = 3;

    // Registers the builder under Name in the game's templates (again is harmless).
    static void Register(engine::TemplateRegistry& templates);
    static void Build(engine::SceneObject& root);
};
