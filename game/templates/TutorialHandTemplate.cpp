#include "game/templates/TutorialHandTemplate.hpp"

#include "game/config/AssetsConfiguration.hpp"
#include "game/screens/ScreenFit.hpp"
#include "game/tutorial/TutorialController.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace {

// Drawn after everything else that is see-through on the board.
constexpr int kSortingOrder = 100;

// The layout leaves the hand this room past the board.
static_assert(ScreenFit::HandReach ==
              glm::vec2(TutorialController::HandOffset.x, -TutorialController::HandOffset.y) +
                  glm::vec2(TutorialHandTemplate::Size * 0.5f - 0.5f));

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
    sprite.setSize(glm::vec2(Size));
    // In the shown look's colour, see-through until the guide fades it in.
    const AssetsConfiguration* assets = AssetsConfiguration::Instance();
    const glm::vec4 colour = assets ? assets->ShownLook().hand : AssetsConfiguration::Look{}.hand;
    sprite.setColor({glm::vec3(colour), 0.0f});
    sprite.setSortingOrder(kSortingOrder);
}
