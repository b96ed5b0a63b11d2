#include "game/templates/TutorialScreenTemplate.hpp"

#include "game/templates/FigureTemplate.hpp"
#include "game/templates/ScreenLayout.hpp"
#include "game/tutorial/TutorialGUI.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/render/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using L = ScreenLayout;

constexpr glm::vec4 NextOrange{0.93f, 0.52f, 0.20f, 1.0f};
// The bubble hangs from the top of the screen, right of the presenter, who stands on a line
// with its lower edge.
constexpr float BubbleTop = 28.0f;
constexpr float BubbleHeight = 220.0f;
constexpr float BubbleLeft = 0.3f;
constexpr float PresenterX = 0.15f;
constexpr float PresenterPixels = 200.0f;
constexpr float DescriptionSize = 28.0f;

engine::Text& buildBubble(engine::SceneObject& root) {
    engine::Image& bubble = L::panel(
        root, "Bubble",
        {{BubbleLeft, 1}, {0.96f, 1}, {0.5f, 1}, {0, -BubbleTop}, {0, BubbleHeight}}, L::Card, 32);
    bubble.setRaycastTarget(false); // it shows; taps go on to the board

    // The tail: a turned square at the bubble's left edge, pointing at the presenter.
    engine::SceneObject& tail = bubble.object().createChild("Tail");
    L::rect(tail, L::at({0, 0.3f}, {0, 0}, {28, 28}));
    tail.transform().setLocalEulerAngles({0.0f, 0.0f, 45.0f});
    auto& tailImage = tail.addComponent<engine::Image>();
    tailImage.setColor(L::Card);
    tailImage.setRaycastTarget(false);

    engine::Text& description =
        L::label(bubble.object(), "Description", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -32}},
                 "", DescriptionSize, L::Ink);
    description.setWrap(true);
    return description;
}

} // namespace

void TutorialScreenTemplate::Build(engine::SceneObject& root) {
    L::screen(root, GUIScreenType::Tutorial, SortOrder);
    auto& gui = root.addComponent<TutorialGUI>();

    gui.levelDescription = &buildBubble(root);
    gui.nextButton =
        &L::button(root, "NextButton", L::at({0.5f, 0}, {0, 120}, {320, 100}), "NEXT", NextOrange);
    gui.buttonText = gui.nextButton->object().getComponentInChildren<engine::Text>(true);
    gui.nextButton->onClick().addListener(&gui, &TutorialGUI::Continue);

    // The mark is where the presenter's feet stand.
    engine::SceneObject& mark = root.createChild("WomanCanvasPosition");
    gui.WomanCanvasPosition =
        &L::rect(mark, L::at({PresenterX, 1}, {0, -BubbleTop - BubbleHeight}, {0, 0}));
    gui.WomanAnimator = &FigureTemplate::BuildOnScreen(root, "Woman", PresenterPixels);
    gui.WomanPrefab = &gui.WomanAnimator->object();
}
