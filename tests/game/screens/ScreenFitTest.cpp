#include "game/screens/ScreenFit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

bool inside(const engine::Rect& a, const engine::Rect& in) {
    return a.x >= in.x - 1e-3f && a.y >= in.y - 1e-3f && a.xMax() <= in.xMax() + 1e-3f &&
           a.yMax() <= in.yMax() + 1e-3f;
}

// A gap on one axis is enough, and touching edges count as apart, so this alone proves no margin.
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
        EXPECT_GE(fit.margin, 0.02f * std::min(c.screen.x, c.screen.y));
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

// The board as large as its part allows: at the part's foot in portrait, where a thumb reaches,
// and centred in landscape; the height left under the header is free for the gameplay screen.
TEST(ScreenFitTest, TheBoardSitsWhereAThumbReaches) {
    struct Case {
        const char* name;
        glm::vec2 screen;
        glm::ivec2 cells;
        bool freeLeft;
    } cases[] = {
        {"tall phone, classic board", {360, 800}, {7, 8}, true},
        {"tall phone, wide board", {390, 844}, {8, 8}, true},
        {"square-ish window, tall board", {540, 600}, {5, 10}, false},
        {"landscape phone", {844, 390}, {7, 8}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenFit fit =
            ScreenFit::compute(c.screen, {0, 0, c.screen.x, c.screen.y}, ScreenFit::Header::Bar);
        fit.placeBoard(c.cells);
        EXPECT_TRUE(inside(fit.tiles, fit.board));
        EXPECT_FLOAT_EQ(fit.tiles.width, fit.cell * static_cast<float>(c.cells.x));
        EXPECT_FLOAT_EQ(fit.tiles.height, fit.cell * static_cast<float>(c.cells.y));
        EXPECT_NEAR(fit.tiles.center().x, fit.board.center().x, 1e-3f);
        // One side of the board's part is filled, or its top when the hint hand's room under
        // the board limits it.
        EXPECT_TRUE(std::abs(fit.tiles.width - fit.board.width) < 1e-3f ||
                    std::abs(fit.tiles.height - fit.board.height) < 1e-3f ||
                    std::abs(fit.tiles.yMax() - fit.board.yMax()) < 1e-3f);
        if (fit.landscape) {
            EXPECT_NEAR(fit.tiles.center().y, fit.board.center().y, 1e-3f);
        } else {
            // As low as the part and the hint hand's room under the bottom row allow.
            const float handRoom = fit.tiles.y - fit.safeArea.y;
            EXPECT_GE(handRoom, ScreenFit::HandReach.y * fit.cell);
            EXPECT_TRUE(std::abs(fit.tiles.y - fit.board.y) < 1e-3f ||
                        handRoom < (ScreenFit::HandReach.y + 1.0f) * fit.cell);
        }
        EXPECT_EQ(fit.free.height > fit.margin, c.freeLeft);
        if (fit.free.height > 0.0f) {
            EXPECT_TRUE(apart(fit.free, fit.tiles));
            EXPECT_TRUE(apart(fit.free, fit.header));
            EXPECT_TRUE(inside(fit.free, fit.content));
        }
    }
}

} // namespace
