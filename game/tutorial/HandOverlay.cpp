#include "game/tutorial/HandOverlay.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/tutorial/UA_Hand.hpp"

namespace {

// In front of every screen of the game.
constexpr int kOverlaySortingOrder = 1000;
// U+261D, a hand with the index finger pointing up.
constexpr const char* kHandGlyph = "\xE2\x98\x9D";
// The glyph's height as a share of the screen's height.
constexpr float kHandHeightShare = 0.12f;
// Where the fingertip lies from the top centre of the glyph's box, in glyph heights, measured
// on the shipped font's drawing: a little right of the centre and below the top.
constexpr glm::vec2 kFingertip{0.1f, -0.19f};
constexpr glm::vec2 kShadowOffset{3.0f, -4.0f};
// The glyph is an outline drawing: dark lines read on the light backdrop, and the pale shadow
// keeps them readable over dark tiles.
constexpr glm::vec4 kLineColor{0.16f, 0.13f, 0.22f, 1.0f};
constexpr glm::vec4 kShadowColor{1.0f, 1.0f, 1.0f, 0.85f};

engine::RectTransform& addRect(engine::SceneObject& o) {
    return o.addComponent<engine::RectTransform>();
}

void addGlyph(engine::SceneObject& parent, const char* name, const glm::vec4& color,
              const glm::vec2& offset, float height) {
    engine::SceneObject& o = parent.createChild(name);
    engine::RectTransform& rect = addRect(o);
    rect.fillParent();
    rect.setAnchoredPosition(offset);
    auto& text = o.addComponent<engine::Text>();
    text.setText(kHandGlyph);
    text.setFontSize(height);
    text.setWrap(false);
    text.setAlignment(engine::Text::HorizontalAlignment::Center,
                      engine::Text::VerticalAlignment::Top);
    text.setColor(color);
}

} // namespace

UA_Hand& addHandOverlay(engine::Scene& scene) {
    const float height = engine::Canvas::screenSize(scene).y * kHandHeightShare;

    engine::SceneObject& root = scene.createObject("HandOverlay");
    addRect(root);
    root.addComponent<engine::Canvas>().setSortingOrder(kOverlaySortingOrder);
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
    const glm::vec2 tipToPivot = -kFingertip * height;
    addGlyph(hand, "Shadow", kShadowColor, tipToPivot + kShadowOffset, height);
    addGlyph(hand, "Glyph", kLineColor, tipToPivot, height);

    auto& ua = root.addComponent<UA_Hand>();
    ua.handPositionHolder = &holderRect;
    ua.handHolderCanvasGroup = &group;
    ua.HandsTR = {&handRect};
    ua.startVisible = true;
    ua.showHideKey = engine::Key::H;
    ua.stopStartMouseFollowKey = engine::Key::F;
    return ua;
}
