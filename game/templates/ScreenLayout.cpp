/*
 * Builds the shared pieces of the screens and places them again when the layout changes. Builders
 * create an object, give it a RectTransform through rect() and then its graphics; the arranging
 * functions later find those objects by name and move them with put() or movePanel(). The names
 * "Card" and "FigureMark" and the suffix "Shadow" therefore tie the two halves together. Positions
 * worked out in screen pixels are divided by the fit's unit before they reach a rect.
 */
#include "game/templates/ScreenLayout.hpp"

#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"
#include "game/screens/ScreenFit.hpp"
#include "game/templates/FigureTemplate.hpp"
#include "game/templates/ScreenPaint.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cassert>
#include <string>

namespace {

// A shadow sits this far below what casts it.
constexpr float kShadowDrop = 6.0f;
constexpr float kButtonCaptionSize = 42.0f;
constexpr glm::vec2 kResultCardSize{440.0f, 380.0f};
// Between the card and the figure beside it in landscape.
constexpr float kResultGap = 16.0f;

// Scales only red, green and blue, so the result is as opaque as the colour given: 0.5 at factor
// 0.72 becomes 0.36.
glm::vec4 darker(const glm::vec4& colour, float factor) {
    return {glm::vec3(colour) * factor, colour.a};
}

} // namespace

GUIScreen& ScreenLayout::screen(engine::SceneObject& root, GUIScreenType type, int sortOrder) {
    root.addComponent<engine::Canvas>().setReferenceResolution(ScreenFit::ReferenceScreen);
    root.addComponent<engine::CanvasGroup>();
    auto& screen = root.addComponent<GUIScreen>();
    screen.GUIScreenType = type;
    screen.SortOrder = sortOrder;
    // It collects the images and texts under root each time it paints, so pieces added to the
    // screen after this call are covered by the next painting.
    root.addComponent<ScreenPaint>();
    return screen;
}

// Adds a new RectTransform, so it is for objects just created; one that already has its rect is
// moved with put().
engine::RectTransform& ScreenLayout::rect(engine::SceneObject& object, const Place& place) {
    auto& rect = object.addComponent<engine::RectTransform>();
    put(rect, place);
    return rect;
}

// The element must exist and carry a RectTransform, because the result is dereferenced without a
// fallback; the assert only helps in builds that keep asserts.
engine::RectTransform& ScreenLayout::rectOf(engine::SceneObject& root, const char* name) {
    engine::SceneObject* element = root.findDescendant(name);
    assert(element && "ScreenLayout::rectOf: no element of that name");
    return *element->getComponent<engine::RectTransform>();
}

void ScreenLayout::put(engine::RectTransform& rect, const Place& place) {
    rect.setAnchors(place.anchorMin, place.anchorMax);
    rect.setPivot(place.pivot);
    rect.setAnchoredPosition(place.offset);
    rect.setSizeDelta(place.size);
}

// With anchors and pivot at the parent's lower left corner, the offset is simply the distance
// between the two minimum corners. At unit 2, a 200 x 80 rect at (100, 60) in a parent at (20, 20)
// gets offset (40, 20) and size (100, 40).
ScreenLayout::Place ScreenLayout::over(const engine::Rect& pixels, const engine::Rect& parentPixels,
                                       float unit) {
    return {
        {0, 0}, {0, 0}, {0, 0}, (pixels.min() - parentPixels.min()) / unit, pixels.size() / unit};
}

void ScreenLayout::movePanel(engine::Image& panel, const Place& place) {
    put(*panel.object().getComponent<engine::RectTransform>(), place);
    const engine::SceneObject* parent = panel.object().parent();
    // The shadow is a sibling, not a child, so it does not follow by itself. It is found by the
    // name panel() gave it; renaming either object breaks the pair. Without a parent or a shadow
    // only the panel moves.
    if (engine::SceneObject* shadow =
            parent ? parent->findChild(panel.object().name() + "Shadow") : nullptr) {
        Place dropped = place;
        dropped.offset.y -= kShadowDrop;
        put(*shadow->getComponent<engine::RectTransform>(), dropped);
    }
}

engine::Image& ScreenLayout::panel(engine::SceneObject& parent, const std::string& name,
                                   const Place& place, const glm::vec4& colour, float cornerRadius,
                                   const glm::vec4& shadowColour) {
    Place shadowPlace = place;
    shadowPlace.offset.y -= kShadowDrop;
    // Created before the panel, so that it lies behind it.
    engine::SceneObject& shadow = parent.createChild(name + "Shadow");
    rect(shadow, shadowPlace);
    auto& shadowImage = shadow.addComponent<engine::Image>();
    shadowImage.setColor(shadowColour);
    shadowImage.setCornerRadius(cornerRadius);
    // Only the panel itself may catch taps, not the strip of shadow showing below it.
    shadowImage.setRaycastTarget(false);

    engine::SceneObject& object = parent.createChild(name);
    rect(object, place);
    auto& image = object.addComponent<engine::Image>();
    image.setColor(colour);
    image.setCornerRadius(cornerRadius);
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
    label.setFontSize(fontSize);
    label.setColor(colour);
    label.setBold(true);
    // Texts stay on one line by default; a caller with a long text turns wrapping on afterwards,
    // as SaveNotice does.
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
    // A radius of half the height makes the ends full half circles: 50 for a button 100 high. It
    // is taken from place.size.y, so the button needs a fixed height, not a stretched one.
    engine::Image& face =
        panel(object, "Face", fill(), colour, place.size.y * 0.5f, darker(colour, 0.72f));
    label(face.object(), "Caption", fill(), caption, kButtonCaptionSize, White);
    auto& button = object.addComponent<engine::Button>();
    button.setTargetGraphic(&face);
    // The manager is looked up at each click, so a button can be built before there is one, and a
    // scene without one just skips the call.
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
    // Stretched across the card's top: the width of -40 leaves 20 units at each side, and the
    // title covers 28 to 98 units below the top edge.
    label(card, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -28}, {-40, 70}}, title, 52, Ink);
    return card;
}

ScreenLayout::ResultCard ScreenLayout::resultCard(engine::SceneObject& root,
                                                  const std::string& title,
                                                  const std::string& caption,
                                                  const glm::vec4& buttonColour) {
    // Score and best start empty for the owner of the returned pointers to fill. On the 380-unit
    // card the best line ends 172 + 44 = 216 below the top, and the button begins at 380 - 44 -
    // 100 = 236, leaving 20 between them.
    engine::SceneObject& card = modalCard(root, title, kResultCardSize);
    return {
        &card,
        &label(card, "Score", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -118}, {-40, 56}}, "", 40, Ink),
        &label(card, "Best", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -172}, {-40, 44}}, "", 30, MutedInk),
        &button(card, caption + "Button", at({0.5f, 0}, {0, 44}, {320, 100}), caption,
                buttonColour)};
}

void ScreenLayout::arrangeResult(engine::SceneObject& root, const ScreenFit& fit) {
    engine::SceneObject& card = *root.findChild("Card");
    engine::SceneObject* mark = card.findChild("FigureMark");
    // Without a mark the figure's size becomes zero, so the shifts below vanish and the card is
    // centred alone.
    const float figureHeight = mark ? ResultFigureHeight : 0.0f;
    const glm::vec2 figure{2.0f * FigureTemplate::HalfWidth * figureHeight,
                           FigureTemplate::Top * figureHeight};
    // The content's centre measured from the screen's centre, in canvas units, to suit the middle
    // anchor used below. For a 1080 x 1920 screen at unit 2 with content centred on (540, 900) it
    // is (0, -30).
    const glm::vec2 centre = (fit.content.center() - fit.screen * 0.5f) / fit.unit;
    if (fit.landscape) {
        const float gap = mark ? kResultGap : 0.0f;
        // Moving the card right by half of figure plus gap centres the pair as a whole.
        movePanel(
            *card.getComponent<engine::Image>(),
            at({0.5f, 0.5f}, centre + glm::vec2((figure.x + gap) * 0.5f, 0), kResultCardSize));
        if (mark)
            put(*mark->getComponent<engine::RectTransform>(),
                {{0, 0}, {0, 0}, {0.5f, 0}, {-gap - figure.x * 0.5f, 0}, {0, 0}});
    } else {
        // The card drops by half the figure's height, so that card and figure together are
        // centred; the mark then sits on the middle of the card's top edge.
        movePanel(*card.getComponent<engine::Image>(),
                  at({0.5f, 0.5f}, centre - glm::vec2(0, figure.y * 0.5f), kResultCardSize));
        if (mark)
            put(*mark->getComponent<engine::RectTransform>(),
                {{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0}, {0, 0}});
    }
}

void ScreenLayout::fitCard(engine::SceneObject& root, const ScreenFit& fit) {
    engine::Image& card = *root.findChild("Card")->getComponent<engine::Image>();
    // The size set at building, which the scale below does not change, so calling this again does
    // not shrink the card further. It is the full size only because the card's anchors are equal.
    const glm::vec2 size = card.object().getComponent<engine::RectTransform>()->sizeDelta();
    const glm::vec2 room = fit.content.size() / fit.unit;
    // The tighter direction decides, and 1 keeps a small card from growing: 400 x 700 in a room of
    // 960 x 540 gives min(1, 2.4, 0.77), about 0.77.
    const float k = std::min({1.0f, room.x / size.x, room.y / size.y});
    const glm::vec2 centre = (fit.content.center() - fit.screen * 0.5f) / fit.unit;
    movePanel(card, at({0.5f, 0.5f}, centre, size));
    // Both need the scale, since the shadow is the card's sibling and would otherwise stick out
    // around a smaller card.
    for (const char* name : {"Card", "CardShadow"})
        if (engine::SceneObject* o = root.findChild(name))
            o->transform().setLocalScale({k, k, 1.0f});
}
