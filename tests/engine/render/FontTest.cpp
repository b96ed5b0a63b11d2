/*
 * Loads a real font file and checks glyph lookup, baking into the atlas on demand and text layout.
 * Layout returns quads for the glyphs, and the tests judge it by the rectangle around all of them,
 * compared with the origin or with the box given in the options.
 */
#include "engine/render/Font.hpp"

#include "engine/platform/Log.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const std::string kFontPath = NUMCHAIN_SOURCE_DIR "/assets/fonts/DejaVuSans-Bold.ttf";

// Starts inside out, so the first quad sets both corners. Without any quads min stays above max.
struct Bounds {
    glm::vec2 min{1e9f};
    glm::vec2 max{-1e9f};
};

Bounds boundsOf(const std::vector<GlyphQuad>& quads) {
    Bounds b;
    for (const GlyphQuad& q : quads) {
        b.min = glm::min(b.min, q.min);
        b.max = glm::max(b.max, q.max);
    }
    return b;
}

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = Font::load(kFontPath);
        // A fatal failure in SetUp keeps the test body from running, so the tests may dereference
        // font unchecked.
        ASSERT_TRUE(font.has_value());
    }
    std::optional<Font> font;
};

TEST_F(FontTest, MissingOrBrokenFileIsRefusedWithAReason) {
    LogCapture log;
    EXPECT_FALSE(Font::load("/nonexistent/font.ttf").has_value());
    // This file exists but is no font, so it covers the refusal of bad content, not just of a
    // missing file. Both refusals together must log exactly two errors.
    EXPECT_FALSE(Font::load(NUMCHAIN_SOURCE_DIR "/CMakeLists.txt").has_value());
    ASSERT_EQ(log.errorLines().size(), 2u);
    EXPECT_NE(log.errorLines()[0].find("/nonexistent/font.ttf"), std::string::npos);
}

TEST_F(FontTest, HasTheDigitsAndAHandAndBakesOnFirstUse) {
    EXPECT_TRUE(font->hasGlyph(U'7'));
    EXPECT_TRUE(font->hasGlyph(U'\u261D'));
    // The version rises when a new glyph enters the atlas. Asking for the same glyph again must
    // leave it alone, which shows that the second answer comes from what is already baked.
    const auto version = font->atlasVersion();
    ASSERT_NE(font->glyph(U'\u261D'), nullptr);
    EXPECT_GT(font->atlasVersion(), version);
    const auto baked = font->atlasVersion();
    (void)font->glyph(U'\u261D');
    EXPECT_EQ(font->atlasVersion(), baked) << "a glyph is baked once";
    EXPECT_EQ(font->glyph(U'\u4E2D'), nullptr) << "a glyph the font lacks";
}

TEST_F(FontTest, TextIsCentredOnThePointAndScalesWithSize) {
    TextLayoutOptions o;
    o.size = 2.0f;
    // Without a box the text is centred on the origin, so opposite bounds should nearly cancel
    // out.
    const Bounds b = boundsOf(font->layout("10", o));
    EXPECT_NEAR((b.min.x + b.max.x) * 0.5f, 0.0f, 0.15f);
    EXPECT_NEAR((b.min.y + b.max.y) * 0.5f, 0.0f, 0.3f);
    EXPECT_GT(b.max.y - b.min.y, 1.0f) << "digits are most of a line high";
    o.size = 1.0f;
    const Bounds half = boundsOf(font->layout("10", o));
    EXPECT_NEAR(half.max.x - half.min.x, (b.max.x - b.min.x) * 0.5f, 0.05f);
}

TEST_F(FontTest, WrapsBetweenWordsInsideTheBoxAndAligns) {
    struct Case {
        const char* name;
        TextAlignH h;
        TextAlignV v;
    } cases[] = {
        {"left top", TextAlignH::Left, TextAlignV::Top},
        {"right bottom", TextAlignH::Right, TextAlignV::Bottom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayoutOptions o;
        // The sentence is too long for one line of 200 units at this size. A height above 60 is
        // more than three times the text size, which a single line would not reach.
        o.size = 20.0f;
        o.boxMin = {0, 0};
        o.boxMax = {200, 300};
        o.wrap = true;
        o.alignH = c.h;
        o.alignV = c.v;
        const Bounds b = boundsOf(font->layout("Drag through equal neighbours to merge them", o));
        EXPECT_GE(b.min.x, -2.0f);
        EXPECT_LE(b.max.x, 202.0f);
        EXPECT_GT(b.max.y - b.min.y, 60.0f) << "several lines";
        // Only the aligned side is checked, because the other depends on where the words break.
        if (c.h == TextAlignH::Left)
            EXPECT_NEAR(b.min.x, 0.0f, 4.0f);
        else
            EXPECT_NEAR(b.max.x, 200.0f, 4.0f);
        // y grows upwards: Top puts the text against 300, Bottom against 0.
        if (c.v == TextAlignV::Top)
            EXPECT_NEAR(b.max.y, 300.0f, 8.0f);
        else
            EXPECT_NEAR(b.min.y, 0.0f, 8.0f);
    }
}

} // namespace
