#include "game/screens/ScreenFit.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool inside(const engine::Rect& a, const engine::Rect& in) {
    return a.x >= in.x && a.y >= in.y && a.xMax() <= in.xMax() + 1e-3f &&
           a.yMax() <= in.yMax() + 1e-3f;
}

bool apart(const engine::Rect& a, const engine::Rect& b) {
    return a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
}

// The header takes a band over the board in portrait and a column to its left in landscape; in
// portrait play a row for a button lies under the board. All keep the margin from the safe area
// and from each other, down to screens too small for the header's full size.
TEST(ScreenFitTest, HeaderAndBoardShareTheSafeAreaWithMargins) {
    struct Case {
        const char* name;
        glm::vec2 screen;
        engine::ScreenRect safe;
        ScreenFit::Header header;
        bool landscape;
    } cases[] = {
        {"portrait bar", {540, 960}, {0, 0, 540, 960}, ScreenFit::Header::Bar, false},
        {"notched tall phone", {1080, 2400}, {0, 60, 1080, 2230}, ScreenFit::Header::Bar, false},
        {"portrait tutorial", {360, 840}, {0, 0, 360, 840}, ScreenFit::Header::Tutorial, false},
        {"landscape bar", {844, 390}, {0, 0, 844, 390}, ScreenFit::Header::Bar, true},
        {"landscape with cut-outs",
         {2400, 1080},
         {110, 0, 2230, 1080},
         ScreenFit::Header::Bar,
         true},
        {"21:9 tutorial", {840, 360}, {0, 0, 840, 360}, ScreenFit::Header::Tutorial, true},
        {"tiny portrait", {64, 100}, {0, 0, 64, 100}, ScreenFit::Header::Tutorial, false},
        {"tiny landscape", {100, 64}, {0, 0, 100, 64}, ScreenFit::Header::Bar, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenFit fit = ScreenFit::compute(c.screen, c.safe, c.header);
        EXPECT_EQ(fit.landscape, c.landscape);
        EXPECT_GE(fit.margin, 0.04f * std::min(c.screen.x, c.screen.y));
        const engine::Rect safe{c.safe.x, c.safe.y, c.safe.width, c.safe.height};
        EXPECT_TRUE(inside(fit.content, safe));
        EXPECT_TRUE(inside(fit.header, fit.content));
        EXPECT_TRUE(inside(fit.board, fit.content));
        EXPECT_TRUE(apart(fit.header, fit.board));
        EXPECT_GT(fit.board.width * fit.board.height, 0.0f) << "no room left for the board";
        if (c.landscape) {
            EXPECT_GE(fit.board.x - fit.header.xMax(), fit.margin - 1e-3f);
            EXPECT_FLOAT_EQ(fit.board.height, fit.content.height) << "the board keeps the height";
        } else {
            EXPECT_GE(fit.header.y - fit.board.yMax(), fit.margin - 1e-3f);
            EXPECT_FLOAT_EQ(fit.board.width, fit.content.width) << "the board keeps the width";
        }
        const bool footer = !c.landscape && c.header == ScreenFit::Header::Bar;
        EXPECT_EQ(fit.footer.height > 0.0f, footer);
        if (footer) {
            EXPECT_TRUE(inside(fit.footer, fit.content));
            EXPECT_GE(fit.board.y - fit.footer.yMax(), fit.margin - 1e-3f);
        }
    }
}

} // namespace
