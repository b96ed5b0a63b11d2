/*
 * Assembles the example screen on a given root: the screen setup and its component first, then a
 * card whose single button is handed to that component as its CloseButton.
 */
#include "game/templates/ExampleScreenTemplate.hpp"

#include "game/screens/ExampleGUIScreen.hpp"
#include "game/templates/ScreenLayout.hpp"

#include "engine/core/SceneObject.hpp"

namespace {

constexpr glm::vec4 kCloseBlue{0.38f, 0.55f, 0.92f, 1.0f};

} // namespace

void ExampleScreenTemplate::Build(engine::SceneObject& root) {
    using L = ScreenLayout;
    L::screen(root, GUIScreenType::Example, SortOrder);
    auto& gui = root.addComponent<ExampleGUIScreen>();
    engine::SceneObject& card = L::modalCard(root, "Example screen", {420, 300});
    gui.CloseButton =
        &L::button(card, "CloseButton", L::at({0.5f, 0}, {0, 40}, {280, 96}), "Close", kCloseBlue);
}
