/*
 * Assembles the win screen under the given root and hands WinGUI the card's score, best score and
 * button, the mark for the figure and the figure's animator. The arranger is given its layout
 * function early, but it is applied only at the end, when the card, mark and figure all exist.
 */
#include "game/templates/WinScreenTemplate.hpp"

#include "game/screens/ScreenArranger.hpp"
#include "game/screens/WinGUI.hpp"
#include "game/templates/FigureTemplate.hpp"
#include "game/templates/ScreenLayout.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/render/Animator.hpp"
#include "engine/ui/Button.hpp"

namespace {

constexpr glm::vec4 kContinueGreen{0.30f, 0.74f, 0.55f, 1.0f};

} // namespace

void WinScreenTemplate::Build(engine::SceneObject& root) {
    using L = ScreenLayout;
    L::screen(root, GUIScreenType::GameoverWin, SortOrder);
    auto& gui = root.addComponent<WinGUI>();
    auto& arranger = root.addComponent<ScreenArranger>();
    arranger.arrange = &L::arrangeResult;

    const L::ResultCard result = L::resultCard(root, "You made a 10!", "Continue", kContinueGreen);
    gui.score = result.score;
    gui.best = result.best;
    gui.button = result.button;
    gui.button->onClick().addListener(&gui, &WinGUI::ContinueGame);

    engine::SceneObject& mark = result.card->createChild("FigureMark");
    gui.WomanCanvasPosition = &L::rect(mark, {{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0}, {0, 0}});

    gui.WomanAnimator =
        &FigureTemplate::BuildOnScreen(root, "Figure", ScreenLayout::ResultFigureHeight);
    // WinGUI gets the parent of the object that carries the animator, not that object itself.
    gui.WomanPrefab = gui.WomanAnimator->object().parent();
    arranger.Apply();
}
