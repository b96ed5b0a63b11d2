#include "game/templates/ScreenLayout.hpp"

#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <string>

namespace {

constexpr glm::vec2 ReferenceScreen{540.0f, 960.0f};
// A shadow sits this far below what casts it.
constexpr float ShadowDrop = 6.0f;
constexpr float ButtonCaptionSize = 42.0f;

glm::vec4 darker(const glm::vec4& colour, float factor) {
    return {glm::vec3(colour) * factor, colour.a};
}

} // namespace

float ScreenLayout::scale(const engine::SceneObject& object) {
    const glm::vec2 screen = engine::Canvas::screenSize(object.scene());
    return std::min(screen.x / ReferenceScreen.x, screen.y / ReferenceScreen.y);
}

GUIScreen& ScreenLayout::screen(engine::SceneObject& root, GUIScreenType type, int sortOrder) {
    root.addComponent<engine::Canvas>();
    root.addComponent<engine::CanvasGroup>();
    auto& screen = root.addComponent<GUIScreen>();
    screen.GUIScreenType = type;
    screen.SortOrder = sortOrder;
    return screen;
}

engine::RectTransform& ScreenLayout::rect(engine::SceneObject& object, const Place& place) {
    const float s = scale(object);
    auto& rect = object.addComponent<engine::RectTransform>();
    rect.setAnchors(place.anchorMin, place.anchorMax);
    rect.setPivot(place.pivot);
    rect.setAnchoredPosition(place.offset * s);
    rect.setSizeDelta(place.size * s);
    return rect;
}

engine::Image& ScreenLayout::panel(engine::SceneObject& parent, const std::string& name,
                                   const Place& place, const glm::vec4& colour, float cornerRadius,
                                   const glm::vec4& shadowColour) {
    const float s = scale(parent);
    Place shadowPlace = place;
    shadowPlace.offset.y -= ShadowDrop;
    engine::SceneObject& shadow = parent.createChild(name + "Shadow");
    rect(shadow, shadowPlace);
    auto& shadowImage = shadow.addComponent<engine::Image>();
    shadowImage.setColor(shadowColour);
    shadowImage.setCornerRadius(cornerRadius * s);
    shadowImage.setRaycastTarget(false);

    engine::SceneObject& object = parent.createChild(name);
    rect(object, place);
    auto& image = object.addComponent<engine::Image>();
    image.setColor(colour);
    image.setCornerRadius(cornerRadius * s);
    return image;
}

engine::Text& ScreenLayout::label(engine::SceneObject& parent, const std::string& name,
                                  const Place& place, const std::string& text, float fontSize,
                                  const glm::vec4& colour,
                                  engine::Text::HorizontalAlignment align) {
    engine::SceneObject& object = parent.createChild(name);
    rect(object, place);
    auto& label = object.addComponent<engine::Text>();
    label.setText(text);
    label.setFontSize(fontSize * scale(parent));
    label.setColor(colour);
    label.setBold(true);
    label.setWrap(false);
    label.setAlignment(align, engine::Text::VerticalAlignment::Middle);
    return label;
}

engine::Button& ScreenLayout::button(engine::SceneObject& parent, const std::string& name,
                                     const Place& place, const std::string& caption,
                                     const glm::vec4& colour) {
    // One object holds the whole button, so that hiding it hides its shadow too. The darker
    // shadow reads as the pill's edge, so the button looks raised.
    engine::SceneObject& object = parent.createChild(name);
    rect(object, place);
    engine::Image& face =
        panel(object, "Face", fill(), colour, place.size.y * 0.5f, darker(colour, 0.72f));
    label(face.object(), "Caption", fill(), caption, ButtonCaptionSize, White);
    auto& button = object.addComponent<engine::Button>();
    button.setTargetGraphic(&face);
    button.onClick().addListener(&object, [&object] {
        if (GUIManager* manager = object.scene().findComponent<GUIManager>())
            manager->ButtonOnClick();
    });
    return button;
}

engine::SceneObject& ScreenLayout::modalCard(engine::SceneObject& root, const std::string& title,
                                             glm::vec2 size) {
    engine::SceneObject& dim = root.createChild("Dim");
    rect(dim, fill());
    dim.addComponent<engine::Image>().setColor(Dim); // also keeps taps off the screens behind

    engine::SceneObject& card =
        panel(root, "Card", at({0.5f, 0.5f}, {0, -40}, size), Card, 44).object();
    label(card, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -28}, {-40, 70}}, title, 52, Ink);
    return card;
}

ScreenLayout::ResultCard ScreenLayout::resultCard(engine::SceneObject& root,
                                                  const std::string& title,
                                                  const std::string& caption,
                                                  const glm::vec4& buttonColour) {
    engine::SceneObject& card = modalCard(root, title, {440, 380});
    return {
        &card,
        &label(card, "Score", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -118}, {-40, 56}}, "", 40, Ink),
        &label(card, "Best", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -172}, {-40, 44}}, "", 30, MutedInk),
        &button(card, caption + "Button", at({0.5f, 0}, {0, 44}, {320, 100}), caption,
                buttonColour)};
}

void ScreenLayout::showScores(engine::Text& score, engine::Text& best, int points, int bestPoints) {
    score.setText("Your score: " + std::to_string(points));
    best.setText("Best score: " + std::to_string(bestPoints));
}
