#include "game/templates/TutorialHandTemplate.hpp"

#include "engine/render/Font.hpp"

#include <gtest/gtest.h>

namespace {

// The hand is a glyph of the game's font; a font without it would draw no hand at all.
TEST(TutorialHandTemplateTest, TheShippedFontHasTheHand) {
    std::optional<engine::Font> font =
        engine::Font::load(NUMCHAIN_SOURCE_DIR "/assets/fonts/DejaVuSans-Bold.ttf");
    ASSERT_TRUE(font.has_value());
    EXPECT_TRUE(font->hasGlyph(TutorialHandTemplate::Glyph));
}

} // namespace
