#include "game/tutorial/HandOverlay.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/render/Font.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/tutorial/UA_Hand.hpp"

#include <gtest/gtest.h>

namespace {

constexpr float kDt = 0.1f;

TEST(HandOverlayTest, TheShippedFontsHandFollowsThePointerWithItsFingertip) {
    engine::Scene scene;
    UA_Hand& hand = addHandOverlay(scene);
    engine::SceneObject& overlay = hand.object();
    auto* glyph = overlay.findDescendant("Glyph")->getComponent<engine::Text>();
    ASSERT_NE(glyph, nullptr);
    std::optional<engine::Font> font =
        engine::Font::load(NUMCHAIN_SOURCE_DIR "/assets/fonts/DejaVuSans-Bold.ttf");
    ASSERT_TRUE(font);
    EXPECT_EQ(glyph->text(), "\xE2\x98\x9D");
    EXPECT_TRUE(font->hasGlyph(U'\u261D'));

    scene.input().mouse().setPosition({100, 200});
    scene.frame(kDt);
    const auto* fingertip = overlay.findDescendant("Hand")->getComponent<engine::RectTransform>();
    const glm::vec2 tip = fingertip->localToScreenPoint(glm::vec2(0.0f));
    EXPECT_NEAR(tip.x, 100.0f, 1e-3f);
    EXPECT_NEAR(tip.y, 200.0f, 1e-3f);
    EXPECT_EQ(engine::CanvasGroup::alphaAt(glyph->object()), 1.0f) << "shown from the start";
    EXPECT_FALSE(engine::CanvasGroup::blocksRaycastsAt(glyph->object())) << "taps go through";

    scene.input().keyboard().setKey(engine::Key::H, true);
    for (int i = 0; i < 3; ++i)
        scene.frame(kDt);
    EXPECT_EQ(engine::CanvasGroup::alphaAt(glyph->object()), 0.0f) << "H hides it";
}

} // namespace
