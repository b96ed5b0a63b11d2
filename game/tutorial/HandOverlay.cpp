#include "game/tutorial/HandOverlay.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/ScreenFit.hpp"
#include "game/tutorial/UA_Hand.hpp"

namespace {

// In front of every screen of the game.
constexpr int kOverlaySortingOrder = 1000;
// U+261E, an outlined hand pointing right, over U+261B, the same hand filled: the font draws
// the two on one outline, so the fill lies exactly inside the lines. Turned a quarter to the
// left, the finger points up.
constexpr const char* kOutlineGlyph = "\xE2\x98\x9E";
constexpr const char* kFillGlyph = "\xE2\x98\x9B";
constexpr float kTurn = 90.0f;
// The glyph's height as a share of the reference screen's height.
constexpr float kHandHeightShare = 0.12f;
// Where the fingertip lies from the top centre of the unturned glyph's box, in glyph heights,
// measured on the shipped font's outline: the right end of the finger, below the top.
constexpr glm::vec2 kFingertip{0.31f, -0.38f};
// Dark lines read on the light backdrop, and the pale fill keeps them readable over dark tiles.
constexpr glm::vec4 kLineColor{0.16f, 0.13f, 0.22f, 1.0f};
constexpr glm::vec4 kFillColor{1.0f, 1.0f, 1.0f, 0.9f};

engine::RectTransform& addRect(engine::SceneObject& o) {
    return o.addComponent<engine::RectTransform>();
}

// One glyph of the hand, its box placed so that the fingertip lies on the parent's centre.
void addGlyph(engine::SceneObject& parent, const char* name, const char* glyph,
              const glm::vec4& color, float height) {
    engine::SceneObject& o = parent.createChild(name);
    engine::RectTransform& rect = addRect(o);
    rect.setPivot({0.5f, 1.0f});
    rect.setSizeDelta(glm::vec2(height));
    rect.setAnchoredPosition(-kFingertip * height);
    auto& text = o.addComponent<engine::Text>();
    text.setText(glyph);
    text.setFontSize(height);
    text.setWrap(false);
    text.setAlignment(engine::Text::HorizontalAlignment::Center,
                      engine::Text::VerticalAlignment::Top);
    text.setColor(color);
}

} // namespace

UA_Hand& addHandOverlay(engine::Scene& scene) {
    // In the units of a canvas on the reference screen, so the hand keeps its share of the
    // screen through a resize.
    const float height = ScreenFit::ReferenceScreen.y * kHandHeightShare;

    engine::SceneObject& root = scene.createObject("HandOverlay");
    addRect(root);
    auto& canvas = root.addComponent<engine::Canvas>();
    canvas.setSortingOrder(kOverlaySortingOrder);
    canvas.setReferenceResolution(ScreenFit::ReferenceScreen);
    auto& group = root.addComponent<engine::CanvasGroup>();
    group.setBlocksRaycasts(false);
    group.setInteractable(false);

    engine::SceneObject& holder = root.createChild("HandPosition");
    engine::RectTransform& holderRect = addRect(holder);
    holderRect.setSizeDelta(glm::vec2(0.0f));

    // The pivot is the fingertip, so presses turn the hand about the point it touches.
    engine::SceneObject& hand = holder.createChild("Hand");
    engine::RectTransform& handRect = addRect(hand);
    handRect.setPivot({0.5f, 1.0f});
    handRect.setSizeDelta(glm::vec2(height));
    // The drawing turns about the fingertip, which is the hand's pivot.
    engine::SceneObject& drawing = hand.createChild("Drawing");
    engine::RectTransform& drawingRect = addRect(drawing);
    drawingRect.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    drawingRect.setSizeDelta(glm::vec2(0.0f));
    drawing.transform().setLocalEulerAngles({0.0f, 0.0f, kTurn});
    addGlyph(drawing, "Fill", kFillGlyph, kFillColor, height);
    addGlyph(drawing, "Glyph", kOutlineGlyph, kLineColor, height);

    auto& ua = root.addComponent<UA_Hand>();
    ua.handPositionHolder = &holderRect;
    ua.handHolderCanvasGroup = &group;
    ua.HandsTR = {&handRect};
    ua.startVisible = true;
    ua.showHideKey = engine::Key::H;
    ua.stopStartMouseFollowKey = engine::Key::F;
    return ua;
}
