#include "engine/render/ChangedArea.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

using namespace engine;

namespace {

// World units are screen pixels here, so areas read directly.
RenderView pixelView() {
    RenderView view;
    view.screen = {540, 960};
    view.viewProjection = glm::ortho(0.0f, 540.0f, 0.0f, 960.0f, -100.0f, 100.0f);
    return view;
}

std::array<glm::vec3, 4> square(glm::vec2 at, float size) {
    return {glm::vec3(at, 0.0f), glm::vec3(at.x + size, at.y, 0.0f),
            glm::vec3(at.x + size, at.y + size, 0.0f), glm::vec3(at.x, at.y + size, 0.0f)};
}

void worldSquare(RenderQueue& q, glm::vec2 at, float z = 0.0f, int order = 0) {
    q.beginItem({at, z}, order);
    q.addQuad(square(at, 10.0f), {}, glm::vec4(1.0f), glm::vec4(0.0f), ShapeMode::Solid);
}

// What both frames share: a box at (100, 100), a ball at (450, 100), two world squares, a UI
// square.
struct Frame {
    glm::vec2 body{100.0f, 100.0f};
    bool earlierBox = false; // a second box, before the first in their batch
    bool ballFirst = false;  // the ball's batch drawn before the boxes'
    glm::vec2 first{300.0f, 300.0f};
    float firstDepth = 1.0f;
    glm::vec2 second{305.0f, 300.0f};
    int secondOrder = 0;
    glm::vec2 ui{400.0f, 800.0f};
    bool extraUi = false;
    bool extraWorld = false;
    RenderView view = pixelView();

    RenderQueue build() const {
        RenderQueue q;
        q.reset(view, nullptr);
        const auto ball = [&] {
            q.addMesh({MeshKind::Sphere, glm::vec3(20.0f), 0.0f},
                      glm::translate(glm::mat4(1.0f), glm::vec3(450.0f, 100.0f, 0.0f)),
                      glm::vec4(1.0f));
        };
        if (ballFirst)
            ball();
        const MeshShape box{MeshKind::Box, glm::vec3(20.0f), 0.0f};
        if (earlierBox)
            q.addMesh(box, glm::translate(glm::mat4(1.0f), glm::vec3(200.0f, 600.0f, 0.0f)),
                      glm::vec4(1.0f));
        q.addMesh(box, glm::translate(glm::mat4(1.0f), glm::vec3(body, 0.0f)), glm::vec4(1.0f));
        if (!ballFirst)
            ball();
        worldSquare(q, first, firstDepth);
        worldSquare(q, second, 0.0f, secondOrder);
        if (extraWorld)
            worldSquare(q, {50.0f, 500.0f}, 5.0f); // furthest, so drawn first
        q.beginOverlay();
        q.addQuad(square(ui, 20.0f), {}, glm::vec4(1.0f), glm::vec4(0.0f), ShapeMode::Solid);
        if (extraUi)
            q.addQuad(square({10.0f, 10.0f}, 5.0f), {}, glm::vec4(1.0f), glm::vec4(0.0f),
                      ShapeMode::Solid);
        q.finish();
        return q;
    }
};

// Projection rounding may widen an area by a pixel, never narrow it. The rectangles come in no
// particular order: each expected one is matched with the actual one nearest to it.
void expectAreas(const std::optional<std::span<const PixelRect>>& actual,
                 const std::optional<std::vector<PixelRect>>& expected) {
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (!expected)
        return;
    ASSERT_EQ(actual->size(), expected->size());
    for (const PixelRect& e : *expected) {
        const auto near = std::find_if(actual->begin(), actual->end(), [&](const PixelRect& a) {
            return std::abs(a.x - e.x) <= 1 && std::abs(a.y - e.y) <= 1;
        });
        ASSERT_NE(near, actual->end()) << "no rectangle at " << e.x << ", " << e.y;
        EXPECT_LE(near->x, e.x);
        EXPECT_LE(near->y, e.y);
        const int right = near->x + near->width;
        const int top = near->y + near->height;
        EXPECT_GE(right, e.x + e.width);
        EXPECT_LE(right, e.x + e.width + 1);
        EXPECT_GE(top, e.y + e.height);
        EXPECT_LE(top, e.y + e.height + 1);
    }
}

struct Case {
    const char* name;
    std::function<void(Frame&)> change;
    std::optional<std::vector<PixelRect>> expected; // null: the whole screen
};

TEST(ChangedAreaTest, CoversWhatChangedAndOnlyThat) {
    const Case cases[] = {
        {"nothing", [](Frame&) {}, std::vector<PixelRect>{}},
        // Old and new place of the UI square, two pixels of margin around both.
        {"a UI square moved", [](Frame& f) { f.ui.x += 30.0f; },
         std::vector{PixelRect{398, 798, 54, 24}}},
        {"a UI square came", [](Frame& f) { f.extraUi = true; },
         std::vector{PixelRect{8, 8, 9, 9}}},
        // The body's box is 20 wide around its centre: old 90..110, new 90..140.
        {"a body moved", [](Frame& f) { f.body.x += 30.0f; },
         std::vector{PixelRect{88, 88, 54, 24}}},
        // The other box keeps its place in the batch's order, though not its index.
        {"a body came first in its batch", [](Frame& f) { f.earlierBox = true; },
         std::vector{PixelRect{188, 588, 24, 24}}},
        // Bodies of one shape drawn before the other's now: all of them, each where it is.
        {"two shapes swapped their order", [](Frame& f) { f.ballFirst = true; },
         std::vector{PixelRect{88, 88, 24, 24}, PixelRect{438, 88, 24, 24}}},
        // Drawn after the other square now: the square that changed places, which covers
        // where they overlap.
        {"two world squares swapped their order", [](Frame& f) { f.firstDepth = -1.0f; },
         std::vector{PixelRect{298, 298, 14, 14}}},
        // Every other quad is drawn one place later, in the same order among themselves.
        {"a world square came first in the order", [](Frame& f) { f.extraWorld = true; },
         std::vector{PixelRect{48, 498, 14, 14}}},
        {"another screen size",
         [](Frame& f) {
             f.view.screen = {600, 960};
         },
         std::nullopt},
        // Far apart, the two make two rectangles instead of one over the screen between them.
        {"a body moved and a UI square came",
         [](Frame& f) {
             f.body.x += 30.0f;
             f.extraUi = true;
         },
         std::vector{PixelRect{88, 88, 54, 24}, PixelRect{8, 8, 9, 9}}},
        {"another camera", [](Frame& f) { f.view.viewProjection[3][0] += 0.1f; }, std::nullopt},
    };
    const RenderQueue drawn = Frame{}.build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame next;
        c.change(next);
        ChangedArea area;
        expectAreas(area.between(next.build(), drawn), c.expected);
    }
}

// Each rectangle tells whether the base layer changed in it: only then must a backend that keeps
// the base layer's picture draw it again there.
TEST(ChangedAreaTest, TellsWhereTheBaseLayerChanged) {
    constexpr int kBase = RenderQueue::kOverLayerOrder - 1;
    struct LayerCase {
        const char* name;
        std::function<void(Frame&)> both, change;
        bool baseChanged;
    };
    const LayerCase cases[] = {
        {"a body moved", [](Frame&) {}, [](Frame& f) { f.body.x += 30.0f; }, true},
        {"a square of the base layer moved", [](Frame& f) { f.secondOrder = kBase; },
         [](Frame& f) { f.second.x += 30.0f; }, true},
        {"a world square over the base moved", [](Frame& f) { f.secondOrder = kBase; },
         [](Frame& f) { f.first.y += 30.0f; }, false},
        {"a UI square moved", [](Frame&) {}, [](Frame& f) { f.ui.x += 30.0f; }, false},
        // Drawn the same, but now kept in the base layer's picture as well.
        {"a square went into the base layer", [](Frame&) {},
         [](Frame& f) { f.secondOrder = kBase; }, true},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Frame drawn;
        c.both(drawn);
        Frame next = drawn;
        c.change(next);
        ChangedArea area;
        const auto rects = area.between(next.build(), drawn.build());
        ASSERT_TRUE(rects);
        ASSERT_EQ(rects->size(), 1u);
        EXPECT_EQ(area.baseChanged()[0], c.baseChanged);
    }
}

// Two tall changes a few pixels apart are too far apart to join for the pixels saved, but their
// rectangles, grown by the margin, would share pixels: they make one, so no pixel of a frame
// is drawn twice.
TEST(ChangedAreaTest, RectanglesNeverShareAPixel) {
    RenderQueue drawn;
    drawn.reset(pixelView(), nullptr);
    drawn.finish();
    // Past the screen's top and bottom: 1,200 pixels tall.
    for (const float gap : {3.5f, 6.5f, 40.0f}) {
        SCOPED_TRACE(gap);
        RenderQueue next;
        next.reset(pixelView(), nullptr);
        next.beginOverlay();
        for (const float x : {100.0f, 120.0f + gap}) {
            next.addQuad({glm::vec3(x, -120, 0), glm::vec3(x + 20, -120, 0),
                          glm::vec3(x + 20, 1080, 0), glm::vec3(x, 1080, 0)},
                         {}, glm::vec4(1.0f), glm::vec4(0.0f), ShapeMode::Solid);
        }
        next.finish();
        ChangedArea area;
        const auto rects = area.between(next, drawn);
        ASSERT_TRUE(rects);
        ASSERT_FALSE(rects->empty());
        for (std::size_t i = 0; i < rects->size(); ++i)
            for (std::size_t j = i + 1; j < rects->size(); ++j) {
                const PixelRect& a = (*rects)[i];
                const PixelRect& b = (*rects)[j];
                EXPECT_TRUE(a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                            b.y + b.height <= a.y);
            }
        EXPECT_EQ(rects->size(), gap < 6.0f ? 1u : 2u);
    }
}

TEST(ChangedAreaTest, GeometryBehindTheEyeRedrawsEverything) {
    RenderView view = pixelView();
    view.viewProjection = glm::perspective(1.0f, 0.5625f, 0.1f, 100.0f);
    RenderQueue drawn;
    drawn.reset(view, nullptr);
    drawn.finish();
    RenderQueue next;
    next.reset(view, nullptr);
    worldSquare(next, {0.0f, 0.0f}, 5.0f); // z = +5 lies behind a camera looking along -z
    next.finish();
    EXPECT_FALSE(ChangedArea().between(next, drawn).has_value());
}

} // namespace
