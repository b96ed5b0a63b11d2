#pragma once

namespace engine {
class SceneObject;
class TemplateRegistry;
} // namespace engine

// The tutorial hand as an editor would have saved it: a pointing hand from the game's font,
// in the shown look's hand colour (dark on the light background, light on the dark one),
// invisible until the guide fades it in, and turned to its released pose.
class TutorialHandTemplate {
public:
    // The name the assets configuration uses for the hand template.
    static constexpr const char* Name = "TutorialHand";
    // A hand pointing to the left: turned clockwise into its poses it points up and to the
    // left, from below the cell to the tile.
    static constexpr char32_t Glyph = U'\u261A';
    // The sprite's side in cells: a little larger than a tile, so the fingertip reaches the
    // tile from the hand's place below and to the right of it.
    static constexpr float Size = 2.5f;

    // Registers the builder under Name in the game's templates (again is harmless).
    static void Register(engine::TemplateRegistry& templates);
    static void Build(engine::SceneObject& root);
};
