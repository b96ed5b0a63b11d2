#include "game/templates/TutorialScreenTemplate.hpp"

#include "game/screens/GUIScreen.hpp"
#include "game/templates/WomanFigure.hpp"
#include "game/tutorial/TutorialGUI.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>

namespace {

// Laid out for the portrait default window and scaled to the screen it opens on.
constexpr glm::vec2 kReferenceScreen{540.0f, 960.0f};
constexpr int kSortOrder = 50;

constexpr glm::vec4 kBubbleColor{1.0f, 1.0f, 1.0f, 0.94f};
constexpr glm::vec4 kTextColor{0.15f, 0.22f, 0.35f, 1.0f};
constexpr glm::vec4 kButtonColor{0.88f, 0.42f, 0.05f, 1.0f};

// The bubble spans the top right of the screen; the presenter stands to its left.
constexpr glm::vec2 kBubbleMin{0.31f, 0.74f};
constexpr glm::vec2 kBubbleMax{0.96f, 0.96f};
constexpr glm::vec2 kPresenterMark{0.15f, 0.8f};
constexpr glm::vec2 kButtonAnchor{0.5f, 0.1f};

float LayoutScale(const engine::Scene& scene) {
    const glm::vec2 screen = engine::Canvas::screenSize(scene);
    return std::min(screen.x / kReferenceScreen.x, screen.y / kReferenceScreen.y);
}

engine::RectTransform& AddRect(engine::SceneObject& parent, const char* name) {
    return parent.createChild(name).addComponent<engine::RectTransform>();
}

engine::Text& AddLabel(engine::SceneObject& parent, float fontSize, const glm::vec4& color) {
    auto& rect = AddRect(parent, "Text");
    rect.fillParent();
    auto& text = rect.object().addComponent<engine::Text>();
    text.setFontSize(fontSize);
    text.setColor(color);
    text.setBold(true);
    return text;
}

engine::Text& BuildBubble(engine::SceneObject& root, float scale) {
    auto& bubble = AddRect(root, "Bubble");
    bubble.setAnchors(kBubbleMin, kBubbleMax);
    bubble.setSizeDelta({0.0f, 0.0f});
    auto& image = bubble.object().addComponent<engine::Image>();
    image.setColor(kBubbleColor);
    image.setCornerRadius(28.0f * scale);
    image.setRaycastTarget(false);

    // The bubble's tail: a small turned square at its left edge, towards the presenter.
    auto& tail = AddRect(bubble.object(), "Tail");
    tail.setAnchors({0.0f, 0.4f}, {0.0f, 0.4f});
    tail.setSizeDelta(glm::vec2(30.0f * scale));
    tail.object().transform().setLocalEulerAngles({0.0f, 0.0f, 45.0f});
    auto& tailImage = tail.object().addComponent<engine::Image>();
    tailImage.setColor(kBubbleColor);
    tailImage.setRaycastTarget(false);

    auto& description = AddLabel(bubble.object(), 27.0f * scale, kTextColor);
    description.rectTransform()->setSizeDelta(glm::vec2(-36.0f, -28.0f) * scale);
    description.setWrap(true);
    return description;
}

engine::Button& BuildNextButton(engine::SceneObject& root, float scale, engine::Text*& label) {
    auto& rect = AddRect(root, "NextButton");
    rect.setAnchors(kButtonAnchor, kButtonAnchor);
    rect.setSizeDelta(glm::vec2(300.0f, 96.0f) * scale);
    auto& image = rect.object().addComponent<engine::Image>();
    image.setColor(kButtonColor);
    image.setCornerRadius(48.0f * scale);
    auto& button = rect.object().addComponent<engine::Button>();
    label = &AddLabel(rect.object(), 40.0f * scale, glm::vec4(1.0f));
    label->setWrap(false);
    return button;
}

} // namespace

void TutorialScreenTemplate::Register() {
    engine::TemplateRegistry::global().add(Name, &TutorialScreenTemplate::Build);
}

void TutorialScreenTemplate::Build(engine::SceneObject& root) {
    const float scale = LayoutScale(root.scene());
    root.addComponent<engine::Canvas>();
    root.addComponent<engine::CanvasGroup>();
    auto& screen = root.addComponent<GUIScreen>();
    screen.GUIScreenType = GUIScreenType::Tutorial;
    screen.SortOrder = kSortOrder;
    auto& gui = root.addComponent<TutorialGUI>();

    gui.levelDescription = &BuildBubble(root, scale);
    gui.nextButton = &BuildNextButton(root, scale, gui.buttonText);
    gui.nextButton->onClick().addListener(&gui, &TutorialGUI::Continue);

    auto& mark = AddRect(root, "WomanCanvasPosition");
    mark.setAnchors(kPresenterMark, kPresenterMark);
    gui.WomanCanvasPosition = &mark;
    const WomanFigure::Parts figure = WomanFigure::Build(root);
    gui.WomanPrefab = figure.root;
    gui.WomanAnimator = figure.animator;
}
