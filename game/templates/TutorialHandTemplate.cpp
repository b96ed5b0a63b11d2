#include "game/templates/TutorialHandTemplate.hpp"

#include "game/tutorial/TutorialController.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace {

// A little larger than a tile, so the fingertip reaches the tile from the hand's place below
// and to the right of it.
constexpr float kHandSize = 2.5f;
constexpr glm::vec4 kHandColor{0.12f, 0.15f, 0.22f, 0.0f};
// Drawn after everything else that is see-through on the board.
constexpr int kSortingOrder = 100;

} // namespace

void TutorialHandTemplate::Register(engine::TemplateRegistry& templates) {
    templates.add(Name, &TutorialHandTemplate::Build);
}

void TutorialHandTemplate::Build(engine::SceneObject& root) {
    root.setName("TutorialHand");
    root.transform().setRotation(
        engine::eulerToQuat({0.0f, 0.0f, TutorialController::ReleasedAngle}));
    auto& sprite = root.addComponent<engine::SpriteRenderer>();
    sprite.setGlyph(Glyph);
    // Hundreds of pixels an em: the tight quad draws the same hand, and the board is redrawn
    // under less of it at each pose.
    sprite.setTightGlyph(true);
    sprite.setSize(glm::vec2(kHandSize));
    sprite.setColor(kHandColor);
    sprite.setSortingOrder(kSortingOrder);
}
