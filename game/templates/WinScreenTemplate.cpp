#include "game/templates/WinScreenTemplate.hpp"

#include "game/screens/WinGUI.hpp"
#include "game/templates/FigureTemplate.hpp"
#include "game/templates/ScreenLayout.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/render/Animator.hpp"
#include "engine/ui/Button.hpp"

namespace {

constexpr glm::vec4 ContinueGreen{0.30f, 0.74f, 0.55f, 1.0f};
// The figure is this tall on the reference screen, standing on the card's top edge.
constexpr float FigurePixels = 170.0f;

} // namespace

void WinScreenTemplate::Build(engine::SceneObject& root) {
    using L = ScreenLayout;
    L::screen(root, GUIScreenType::GameoverWin, SortOrder);
    auto& gui = root.addComponent<WinGUI>();

    const L::ResultCard result = L::resultCard(root, "You made a 10!", "Continue", ContinueGreen);
    gui.score = result.score;
    gui.best = result.best;
    gui.button = result.button;
    gui.button->onClick().addListener(&gui, &WinGUI::ContinueGame);

    engine::SceneObject& mark = result.card->createChild("FigureMark");
    gui.WomanCanvasPosition = &L::rect(mark, {{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0}, {0, 0}});

    gui.WomanAnimator = &FigureTemplate::BuildOnScreen(root, "Figure", FigurePixels);
    gui.WomanPrefab = &gui.WomanAnimator->object();
}
