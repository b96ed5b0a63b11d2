/*
 * Lays text out in a scene and reads the quads it emits into the world batch, four vertices to a
 * glyph. The tests change text, size, alignment and colour between frames and compare the
 * vertices, so a layout kept from an earlier frame would be noticed. A real font is loaded for
 * each test, and set-up fails if it cannot be read.
 */
#include "engine/render/TextMesh.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/RenderQueue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

class TextMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = Font::load(NUMCHAIN_SOURCE_DIR "/assets/fonts/DejaVuSans-Bold.ttf");
        ASSERT_TRUE(font);
    }
    // Runs a whole queue frame for one text. The result refers to the fixture's queue, so the next
    // call overwrites it: take the numbers needed out of it before drawing again.
    const VertexBatch& drawn(const TextMesh& text) {
        queue.reset({}, &*font);
        text.emitTo(queue, glm::mat4(1.0f));
        queue.finish();
        return queue.world();
    }
    std::optional<Font> font;
    RenderQueue queue;
    Scene scene;
};

TEST_F(TextMeshTest, FollowsItsTextAndSizeFromFrameToFrame) {
    TextMesh& text = scene.createObject("label").addComponent<TextMesh>();
    text.setText("7");
    EXPECT_EQ(drawn(text).vertices.size(), 4u);
    text.setText("10");
    EXPECT_EQ(drawn(text).vertices.size(), 8u) << "a new text is laid out again";
    // Vertices 4 to 7 belong to the second glyph, so this is the distance from a corner of the
    // first glyph to a corner of the second. It must double with the font size.
    const float width = drawn(text).vertices[5].position.x - drawn(text).vertices[0].position.x;
    text.setFontSize(text.fontSize() * 2.0f);
    const VertexBatch& big = drawn(text);
    EXPECT_NEAR(big.vertices[5].position.x - big.vertices[0].position.x, width * 2.0f, 1e-4f);
}

// Left starts the text at the object, Right ends it there, Center straddles it; a change of
// alignment is laid out again.
TEST_F(TextMeshTest, AlignmentPutsTheTextBesideItsOrigin) {
    TextMesh& text = scene.createObject("label").addComponent<TextMesh>();
    text.setText("needs 7");
    const auto span = [&] {
        const VertexBatch& b = drawn(text);
        float lo = b.vertices[0].position.x, hi = lo;
        for (const RenderVertex& v : b.vertices) {
            lo = std::min(lo, v.position.x);
            hi = std::max(hi, v.position.x);
        }
        return std::pair(lo, hi);
    };
    const auto [cl, ch] = span();
    EXPECT_LT(cl, 0.0f);
    EXPECT_GT(ch, 0.0f);
    text.setAlignment(TextAlignH::Left);
    const auto [ll, lh] = span();
    EXPECT_NEAR(ll, 0.0f, 0.05f);
    // Alignment may shift the text but not stretch it, so the width is held to a much tighter
    // tolerance than the edge at the origin.
    EXPECT_NEAR(lh - ll, ch - cl, 1e-4f);
    text.setAlignment(TextAlignH::Right);
    const auto [rl, rh] = span();
    EXPECT_NEAR(rh, 0.0f, 0.05f);
    EXPECT_NEAR(rh - rl, ch - cl, 1e-4f);
}

TEST_F(TextMeshTest, ColourTimesMaterialAndNothingWhenTransparent) {
    TextMesh& text = scene.createObject("label").addComponent<TextMesh>();
    text.setText("3");
    text.setColor({1, 1, 1, 0.5f});
    text.material().color = {1, 0, 0, 1};
    // The colours multiply channel by channel: (1, 1, 1, 0.5) times (1, 0, 0, 1) is (1, 0, 0,
    // 0.5).
    EXPECT_EQ(drawn(text).vertices[0].color, glm::vec4(1, 0, 0, 0.5f));
    text.setColor({1, 1, 1, 0});
    EXPECT_TRUE(drawn(text).empty());
}

} // namespace
