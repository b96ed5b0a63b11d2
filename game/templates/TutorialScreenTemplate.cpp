#include "game/templates/TutorialScreenTemplate.hpp"

#include "game/screens/ScreenArranger.hpp"
#include "game/templates/FigureTemplate.hpp"
#include "game/templates/ScreenLayout.hpp"
#include "game/tutorial/TutorialGUI.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/render/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>

namespace {

using L = ScreenLayout;

constexpr glm::vec4 kNextOrange{0.93f, 0.52f, 0.20f, 1.0f};
constexpr float kDescriptionSize = 26.0f;
constexpr glm::vec2 kNextButtonSize{320.0f, 100.0f};
constexpr glm::vec2 kSkipButtonSize{150.0f, 64.0f};
constexpr glm::vec4 kSkipGrey{0.40f, 0.44f, 0.56f, 1.0f};
constexpr float kGap = 12.0f;
// The presenter's column: as wide as she is in any pose.
constexpr float kPresenterWidth = 2.0f * FigureTemplate::HalfWidth * ScreenFit::PresenterHeight;

engine::Text& buildBubble(engine::SceneObject& root) {
    engine::Image& bubble = L::panel(root, "Bubble", L::fill(), L::Card, 32);
    bubble.setRaycastTarget(false); // it shows; taps go on to the board

    // The tail: a turned square on the bubble's edge, pointing at the presenter.
    engine::SceneObject& tail = bubble.object().createChild("Tail");
    L::rect(tail, L::at({0, 0.3f}, {0, 0}, {28, 28}));
    tail.transform().setLocalEulerAngles({0.0f, 0.0f, 45.0f});
    auto& tailImage = tail.addComponent<engine::Image>();
    tailImage.setColor(L::Card);
    tailImage.setRaycastTarget(false);

    engine::Text& description =
        L::label(bubble.object(), "Description", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-36, -28}},
                 "", kDescriptionSize, L::Ink);
    description.setWrap(true);
    return description;
}

// Portrait: the presenter stands at the band's left, the bubble fills the rest of the band.
// Landscape: the bubble tops the column and the presenter stands under it.
void arrange(engine::SceneObject& root, const ScreenFit& fit) {
    const engine::Rect& band = fit.header;
    const float presenter = fit.pixels(kPresenterWidth);
    const float gap = fit.pixels(kGap);
    engine::Rect bubble;
    glm::vec2 feet;
    if (fit.landscape) {
        const float height = std::min(fit.pixels(ScreenFit::BubbleHeight), band.height * 0.55f);
        bubble = {band.x, band.yMax() - height, band.width, height};
        feet = {band.center().x,
                bubble.y - gap - fit.pixels(ScreenFit::PresenterHeight) * FigureTemplate::Top};
        L::put(L::rectOf(root, "Tail"), L::at({0.5f, 0}, {0, 0}, {28, 28}));
    } else {
        bubble = {band.x + presenter + gap, band.y, band.width - presenter - gap, band.height};
        feet = {band.x + presenter * 0.5f, band.y};
        L::put(L::rectOf(root, "Tail"), L::at({0, 0.3f}, {0, 0}, {28, 28}));
    }
    const engine::Rect screen{0, 0, fit.screen.x, fit.screen.y};
    L::movePanel(*root.findChild("Bubble")->getComponent<engine::Image>(),
                 L::over(bubble, screen, fit.unit));
    L::put(L::rectOf(root, "WomanCanvasPosition"),
           L::over({feet.x, feet.y, 0, 0}, screen, fit.unit));
    // The button only shows on pages without a board: at the foot of the board's place.
    const glm::vec2 button = fit.pixels(1.0f) * kNextButtonSize;
    L::put(L::rectOf(root, "NextButton"),
           L::over({fit.board.center().x - button.x * 0.5f, fit.board.y, button.x, button.y},
                   screen, fit.unit));
    // Skip shows on every page, clear of the board and of the next button: above the
    // presenter in portrait, at the foot of the column in landscape.
    const glm::vec2 skip = fit.pixels(1.0f) * kSkipButtonSize;
    const float skipX = fit.landscape ? band.center().x - skip.x * 0.5f : band.x;
    const float skipY = fit.landscape ? band.y : band.yMax() - skip.y;
    L::put(L::rectOf(root, "SkipButton"),
           L::over({skipX, skipY, skip.x, skip.y}, screen, fit.unit));
}

} // namespace

void TutorialScreenTemplate::Build(engine::SceneObject& root) {
    L::screen(root, GUIScreenType::Tutorial, SortOrder);
    auto& gui = root.addComponent<TutorialGUI>();
    // Before the figure's own component, so the figure follows its mark in the same frame.
    auto& arranger = root.addComponent<ScreenArranger>();
    arranger.arrange = &arrange;
    arranger.header = ScreenFit::Header::Tutorial;

    gui.levelDescription = &buildBubble(root);
    gui.nextButton = &L::button(root, "NextButton", L::at({0.5f, 0}, {0, 0}, kNextButtonSize),
                                "NEXT", kNextOrange);
    gui.buttonText = gui.nextButton->object().getComponentInChildren<engine::Text>(true);
    gui.nextButton->onClick().addListener(&gui, &TutorialGUI::Continue);

    // The mark is where the presenter's feet stand.
    engine::SceneObject& mark = root.createChild("WomanCanvasPosition");
    gui.WomanCanvasPosition = &L::rect(mark, L::at({0, 0}, {0, 0}, {0, 0}));
    gui.WomanAnimator = &FigureTemplate::BuildOnScreen(root, "Woman", ScreenFit::PresenterHeight);
    gui.WomanPrefab = gui.WomanAnimator->object().parent();
    // After the presenter, so that it lies over her stars and takes the taps.
    engine::Button& skip =
        L::button(root, "SkipButton", L::at({1, 0}, {0, 0}, kSkipButtonSize), "Skip", kSkipGrey);
    skip.onClick().addListener(&gui, &TutorialGUI::Skip);
    // The driver reports a screen's texts by their objects' names.
    skip.object().getComponentInChildren<engine::Text>(true)->object().setName("SkipCaption");

    arranger.Apply();
}
