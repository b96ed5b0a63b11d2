#include "engine/render/gl/GlRenderer.hpp"

#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/render/ChangedArea.hpp"
#include "engine/render/Font.hpp"

#include "tests/support/TempFolder.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

RenderView viewOf(glm::ivec2 screen) {
    RenderView view;
    view.screen = screen;
    view.viewProjection = glm::ortho(0.0f, float(screen.x), 0.0f, float(screen.y), -100.0f, 100.0f);
    view.backgroundTop = {0.9f, 0.8f, 0.7f, 1.0f};
    view.backgroundBottom = {0.6f, 0.7f, 0.9f, 1.0f};
    return view;
}

// A lit body, a soft round shadow in the base layer, two small squares over the base (one in
// front of the body, one behind it) and a UI square.
struct Parts {
    float shift = 0.0f;      // moves the body, its shadow and the UI square
    float markShift = 0.0f;  // moves the two squares over the base alone
    bool shadowOver = false; // the shadow drawn over the base instead of in it
    // A see-through square behind the shadow, half under it, drawn before every other quad,
    // and a second body before the first in their batch.
    bool patch = false;
};

void addSquare(RenderQueue& q, glm::vec3 centre, float half, int order, float softness,
               glm::vec4 colour) {
    q.beginItem(centre, order);
    q.addRoundedRect({centre + glm::vec3(-half, -half, 0), centre + glm::vec3(half, -half, 0),
                      centre + glm::vec3(half, half, 0), centre + glm::vec3(-half, half, 0)},
                     {half, half}, half * 0.3f, softness, colour);
}

RenderQueue frame(glm::ivec2 screen, const Parts& p) {
    constexpr int kBase = RenderQueue::kOverLayerOrder - 1;
    RenderQueue q;
    q.reset(viewOf(screen), nullptr);
    const MeshShape box{MeshKind::Box, glm::vec3(80.0f, 80.0f, 30.0f), 12.0f};
    if (p.patch)
        q.addMesh(box, glm::translate(glm::mat4(1.0f), glm::vec3(220.0f, 320.0f, 0.0f)),
                  {0.9f, 0.6f, 0.2f, 1.0f});
    q.addMesh(box, glm::translate(glm::mat4(1.0f), glm::vec3(150.0f + p.shift, 200.0f, 0.0f)),
              {0.2f, 0.6f, 0.5f, 1.0f});
    if (p.patch)
        addSquare(q, {200.0f, 150.0f, 20.0f}, 30.0f, kBase, 1.0f, {0.8f, 0.1f, 0.1f, 0.5f});
    addSquare(q, {160.0f + p.shift, 180.0f, 10.0f}, 50.0f, p.shadowOver ? 0 : kBase, 12.0f,
              {0.0f, 0.0f, 0.0f, 0.3f});
    for (const float z : {-20.0f, 20.0f})
        addSquare(q, {130.0f + p.markShift, 190.0f + z, z}, 10.0f, 0, 1.0f,
                  {0.9f, 0.9f, 0.1f, 0.8f});
    q.beginOverlay();
    const glm::vec2 ui(60.0f + p.shift, 400.0f);
    q.addRoundedRect({glm::vec3(ui, 0), glm::vec3(ui.x + 40, ui.y, 0),
                      glm::vec3(ui.x + 40, ui.y + 40, 0), glm::vec3(ui.x, ui.y + 40, 0)},
                     {20.0f, 20.0f}, 8.0f, 1.0f, {1.0f, 1.0f, 1.0f, 1.0f});
    q.finish();
    return q;
}

// Redrawing only the changed area over the last picture gives the very pixels of a whole
// redraw, in the window's back buffer too when the window keeps its picture and takes only the
// areas that changed; where only what lies over the base layer changed, over the base layer's
// kept picture (the squares over the base still test against the body's depth there).
class GlRendererTest : public testing::TestWithParam<bool> {};

TEST_P(GlRendererTest, RedrawingTheChangedAreaMatchesAWholeRedraw) {
    TempFolder folder;
    const auto platform =
        SdlPlatform::create({.windowSize = {320, 480}, .dataFolder = folder.path()});
    ASSERT_TRUE(platform) << "needs a display (run under xvfb-run)";
    const bool windowKeepsPicture = GetParam();
    if (windowKeepsPicture && !platform->presentsAreas())
        GTEST_SKIP() << "this display's GL presents only whole frames";
    const auto gl = GlRenderer::create(windowKeepsPicture);
    ASSERT_TRUE(gl);
    const glm::ivec2 size = platform->screenSize();
    struct Case {
        const char* name;
        RenderQueue first, second;
        std::size_t areas;
        std::optional<bool> baseChanged; // in every area; null: some areas only
    } cases[] = {
        // The body and its shadow apart from the UI square: two areas, each drawn with only
        // what reaches it.
        {"everything moved", frame(size, {}), frame(size, {.shift = 25.0f}), 2, std::nullopt},
        {"only what lies over the base moved", frame(size, {}), frame(size, {.markShift = 30.0f}),
         1, false},
        {"a quad and a body came first in their orders", frame(size, {}),
         frame(size, {.patch = true}), 2, true},
        {"a quad and a body went", frame(size, {.patch = true}), frame(size, {}), 2, true},
        {"the shadow went over the base", frame(size, {}), frame(size, {.shadowOver = true}), 1,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChangedArea changed;
        const std::optional<std::span<const PixelRect>> areas = changed.between(c.second, c.first);
        ASSERT_TRUE(areas);
        EXPECT_EQ(areas->size(), c.areas);
        int pixels = 0;
        for (const PixelRect& area : *areas)
            pixels += area.width * area.height;
        EXPECT_LT(pixels, size.x * size.y / 2) << "a part of the screen";
        if (c.baseChanged) {
            for (const bool base : changed.baseChanged())
                EXPECT_EQ(base, *c.baseChanged);
        }
        gl->draw(c.first);
        gl->drawChanged(c.second, *areas, changed.baseChanged());
        const std::vector<std::uint8_t> partial = gl->readPixels(size);
        gl->draw(c.second);
        EXPECT_EQ(gl->drawCalls(), c.second.drawCallCount()) << "a call for each run of each layer";
        const std::vector<std::uint8_t> whole = gl->readPixels(size);
        EXPECT_TRUE(partial == whole);
        gl->draw(c.first);
        EXPECT_FALSE(gl->readPixels(size) == whole) << "the two frames differ";
    }
}

// The first picture of a window, before any shader has run: every pixel in the mean of the
// backdrop's two colours, and the next whole frame draws over all of it.
TEST_P(GlRendererTest, TheFirstPictureIsTheBackdropsColour) {
    TempFolder folder;
    const auto platform =
        SdlPlatform::create({.windowSize = {320, 480}, .dataFolder = folder.path()});
    ASSERT_TRUE(platform) << "needs a display (run under xvfb-run)";
    const auto gl = GlRenderer::create(GetParam() && platform->presentsAreas());
    ASSERT_TRUE(gl);
    const glm::ivec2 size = platform->screenSize();
    const RenderQueue full = frame(size, {});
    gl->draw(full);
    const std::vector<std::uint8_t> picture = gl->readPixels(size);
    ASSERT_TRUE(gl->drawBackdrop(full));
    const glm::vec4 mean = (full.view().backgroundTop + full.view().backgroundBottom) * 0.5f;
    const std::vector<std::uint8_t> first = gl->readPixels(size);
    std::size_t other = 0;
    for (std::size_t i = 0; i < first.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            other += std::abs(first[i + c] - std::lround(mean[c] * 255.0f)) > 1;
    EXPECT_EQ(other, 0u);
    gl->draw(full);
    EXPECT_TRUE(gl->readPixels(size) == picture);
}

INSTANTIATE_TEST_SUITE_P(Windows, GlRendererTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "KeepingItsPicture" : "Swapped";
                         });

// A glyph drawn on a tight quad gives the pixels of the whole field's quad wherever it is drawn
// at least 32 pixels an em, turned or not: the smoothed edge never reaches past the tight quad.
TEST(TightGlyphTest, DrawsThePixelsOfTheWholeQuad) {
    TempFolder folder;
    const auto platform =
        SdlPlatform::create({.windowSize = {480, 480}, .dataFolder = folder.path()});
    ASSERT_TRUE(platform) << "needs a display (run under xvfb-run)";
    const auto gl = GlRenderer::create();
    ASSERT_TRUE(gl);
    std::optional<Font> font = Font::load(NUMCHAIN_SOURCE_DIR "/assets/fonts/DejaVuSans-Bold.ttf");
    ASSERT_TRUE(font);
    const glm::ivec2 size = platform->screenSize();
    const auto draw = [&](float pixelsPerEm, float degrees, bool tight) {
        TextLayoutOptions options;
        options.size = pixelsPerEm;
        options.tight = tight;
        RenderQueue q;
        q.reset(viewOf(size), &*font);
        const glm::vec3 centre(glm::vec2(size) * 0.5f, 10.0f);
        q.beginItem(centre, 0);
        q.addGlyphs(glm::rotate(glm::translate(glm::mat4(1.0f), centre), glm::radians(degrees),
                                glm::vec3(0.0f, 0.0f, 1.0f)),
                    font->layout(std::u32string_view(U"\u261A"), options),
                    {0.12f, 0.15f, 0.22f, 0.9f});
        q.finish();
        gl->draw(q);
        return gl->readPixels(size);
    };
    struct Case {
        float pixelsPerEm;
        float degrees;
    } cases[] = {{32.0f, 0.0f}, {32.0f, -35.0f}, {300.0f, 0.0f}, {300.0f, -53.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixelsPerEm << " pixels an em, turned " << c.degrees);
        const std::vector<std::uint8_t> whole = draw(c.pixelsPerEm, c.degrees, false);
        const std::vector<std::uint8_t> tight = draw(c.pixelsPerEm, c.degrees, true);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < whole.size(); ++i)
            differing += whole[i] != tight[i];
        EXPECT_EQ(differing, 0u);
    }
}

} // namespace
