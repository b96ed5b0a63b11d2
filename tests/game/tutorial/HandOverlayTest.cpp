/*
 * Checks that the hand overlay keeps its visible fingertip on the mouse pointer, using the shipped
 * font's real glyph shapes. The test compares two points: the origin of the "Hand" rectangle,
 * which must match the pointer almost exactly, and the tip found in the atlas pixels, which may be
 * a few pixels off. It then repeats the pixel check at two screen sizes with the pointer unmoved,
 * and finally hides the hand with a key.
 */
#include "game/tutorial/HandOverlay.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/platform/HeadlessPlatform.hpp"
#include "engine/render/Font.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/tutorial/UA_Hand.hpp"

#include <gtest/gtest.h>

namespace {

constexpr float kDt = 0.1f;

// The tip of the drawn finger, on the screen: the far end of the glyph's shape in the font's
// atlas along the way the finger points (the glyph's own +x, before the hand is turned),
// mapped through the text's box.
glm::vec2 drawnFingertip(engine::Font& font, const engine::Text& text) {
    // The layout is repeated with the label's own font size and box, so that the quad lies where
    // the label draws its glyph.
    const engine::RectTransform& rect = *text.object().getComponent<engine::RectTransform>();
    engine::TextLayoutOptions options;
    options.size = text.fontSize();
    options.boxMin = rect.rect().min();
    options.boxMax = rect.rect().max();
    options.alignV = engine::TextAlignV::Top;
    const std::vector<engine::GlyphQuad> quads = font.layout(text.text(), options);
    EXPECT_EQ(quads.size(), 1u);
    const engine::GlyphQuad& q = quads.front();
    const int n = font.atlasSize();
    // Texture coordinates run from 0 to 1, so multiplying by the atlas size gives the glyph's
    // pixel range, with the high end excluded.
    const glm::ivec2 low = glm::ivec2(q.uvMin * static_cast<float>(n));
    const glm::ivec2 high = glm::ivec2(q.uvMax * static_cast<float>(n));
    int tipColumn = low.x;
    float tipRow = 0.0f;
    // Columns are scanned left to right and each one with ink overwrites the last, so the
    // rightmost remains. Its mean row is the middle of the tip. Coverage below 128 is ignored,
    // which keeps faint edge pixels from moving the tip outwards.
    for (int x = low.x; x < high.x; ++x) {
        int rows = 0, sum = 0;
        for (int y = low.y; y < high.y; ++y)
            if (font.atlas()[static_cast<std::size_t>(y * n + x)] >= 128) {
                ++rows;
                sum += y;
            }
        if (rows > 0) {
            tipColumn = x;
            tipRow = static_cast<float>(sum) / static_cast<float>(rows);
        }
    }
    const glm::vec2 span = glm::vec2(high - low);
    // The added 0.5 aims at the pixel's centre: column 37 of 40 lies at 37.5 / 40 of the quad's
    // width. Atlas rows count downwards while the box's y grows upwards, so the row is subtracted
    // from the top.
    const glm::vec2 local{
        q.min.x + (static_cast<float>(tipColumn - low.x) + 0.5f) / span.x * (q.max.x - q.min.x),
        q.max.y - (tipRow + 0.5f - static_cast<float>(low.y)) / span.y * (q.max.y - q.min.y)};
    return rect.localToScreenPoint(local);
}

TEST(HandOverlayTest, TheShippedFontsHandFollowsThePointerWithItsFingertip) {
    engine::Scene scene;
    UA_Hand& hand = addHandOverlay(scene);
    engine::SceneObject& overlay = hand.object();
    auto* glyph = overlay.findDescendant("Glyph")->getComponent<engine::Text>();
    ASSERT_NE(glyph, nullptr);
    std::optional<engine::Font> font =
        engine::Font::load(NUMCHAIN_SOURCE_DIR "/assets/fonts/DejaVuSans-Bold.ttf");
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->hasGlyph(U'\u261E')) << "the outline";
    EXPECT_TRUE(font->hasGlyph(U'\u261B')) << "the fill";

    // The position is set before the frame, which is what moves the hand to it.
    scene.input().mouse().setPosition({100, 200});
    scene.frame(kDt);
    const auto* fingertip = overlay.findDescendant("Hand")->getComponent<engine::RectTransform>();
    const glm::vec2 tip = fingertip->localToScreenPoint(glm::vec2(0.0f));
    EXPECT_NEAR(tip.x, 100.0f, 1e-3f);
    EXPECT_NEAR(tip.y, 200.0f, 1e-3f);
    // The finger drawn there, turned to point up, and its fill on the same spot.
    const glm::vec2 drawn = drawnFingertip(*font, *glyph);
    EXPECT_NEAR(drawn.x, 100.0f, 3.0f);
    EXPECT_NEAR(drawn.y, 200.0f, 3.0f);
    const auto* fill = overlay.findDescendant("Fill")->getComponent<engine::Text>();
    const glm::vec2 filled = drawnFingertip(*font, *fill);
    EXPECT_NEAR(filled.x, drawn.x, 1.5f);
    EXPECT_NEAR(filled.y, drawn.y, 1.5f);
    EXPECT_EQ(engine::CanvasGroup::alphaAt(glyph->object()), 1.0f) << "shown from the start";
    EXPECT_FALSE(engine::CanvasGroup::blocksRaycastsAt(glyph->object())) << "taps go through";

    // A resized or turned screen: the fingertip stays on the pointer, the hand keeps its share.
    engine::HeadlessPlatform device(::testing::TempDir() + "hand_overlay_test");
    scene.setPlatform(&device);
    // Taken before the first resize, as the reference for both sizes below.
    const float height = fingertip->screenRect().height;
    for (const glm::ivec2 size : {glm::ivec2(1080, 1920), glm::ivec2(1920, 1080)}) {
        SCOPED_TRACE(size.x);
        device.setScreenSize(size);
        scene.frame(kDt);
        const glm::vec2 moved = drawnFingertip(*font, *glyph);
        // The tolerance is twice the earlier one because the hand is drawn twice as large.
        EXPECT_NEAR(moved.x, 100.0f, 6.0f);
        EXPECT_NEAR(moved.y, 200.0f, 6.0f);
        // Portrait and landscape must give the same height, so turning the screen doesn't change
        // the hand's size.
        EXPECT_NEAR(fingertip->screenRect().height, height * 2.0f, 1.0f);
    }
    // The device is declared after the scene and so destroyed before it; detaching it leaves the
    // scene no dangling pointer.
    scene.setPlatform(nullptr);

    scene.input().keyboard().setKey(engine::Key::H, true);
    // The key stays down for all three frames, 0.3 s in total.
    for (int i = 0; i < 3; ++i)
        scene.frame(kDt);
    EXPECT_EQ(engine::CanvasGroup::alphaAt(glyph->object()), 0.0f) << "H hides it";
}

} // namespace
