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

// A lit body, a soft round shadow in the world and a UI square; `shift` moves all three.
// `patch` adds a see-through square behind the shadow, half under it, drawn before every
// other quad, and a second body before the first in their batch.
RenderView viewOf(glm::ivec2 screen) {
    RenderView view;
    view.screen = screen;
    view.viewProjection = glm::ortho(0.0f, float(screen.x), 0.0f, float(screen.y), -100.0f, 100.0f);
    view.backgroundTop = {0.9f, 0.8f, 0.7f, 1.0f};
    view.backgroundBottom = {0.6f, 0.7f, 0.9f, 1.0f};
    return view;
}

RenderQueue frame(glm::ivec2 screen, float shift, bool patch = false) {
    RenderQueue q;
    q.reset(viewOf(screen), nullptr);
    const MeshShape box{MeshKind::Box, glm::vec3(80.0f, 80.0f, 30.0f), 12.0f};
    if (patch)
        q.addMesh(box, glm::translate(glm::mat4(1.0f), glm::vec3(220.0f, 320.0f, 0.0f)),
                  {0.9f, 0.6f, 0.2f, 1.0f});
    q.addMesh(box, glm::translate(glm::mat4(1.0f), glm::vec3(150.0f + shift, 200.0f, 0.0f)),
              {0.2f, 0.6f, 0.5f, 1.0f});
    const glm::vec3 c(160.0f + shift, 180.0f, 10.0f);
    if (patch) {
        const glm::vec3 p(200.0f, 150.0f, 20.0f);
        q.beginItem(p, 0);
        q.addRoundedRect({p + glm::vec3(-30, -30, 0), p + glm::vec3(30, -30, 0),
                          p + glm::vec3(30, 30, 0), p + glm::vec3(-30, 30, 0)},
                         {30.0f, 30.0f}, 6.0f, 1.0f, {0.8f, 0.1f, 0.1f, 0.5f});
    }
    q.beginItem(c, 0);
    q.addRoundedRect({c + glm::vec3(-50, -50, 0), c + glm::vec3(50, -50, 0),
                      c + glm::vec3(50, 50, 0), c + glm::vec3(-50, 50, 0)},
                     {50.0f, 50.0f}, 20.0f, 12.0f, {0.0f, 0.0f, 0.0f, 0.3f});
    q.beginOverlay();
    const glm::vec2 ui(60.0f + shift, 400.0f);
    q.addRoundedRect({glm::vec3(ui, 0), glm::vec3(ui.x + 40, ui.y, 0),
                      glm::vec3(ui.x + 40, ui.y + 40, 0), glm::vec3(ui.x, ui.y + 40, 0)},
                     {20.0f, 20.0f}, 8.0f, 1.0f, {1.0f, 1.0f, 1.0f, 1.0f});
    q.finish();
    return q;
}

// Redrawing only the changed area over the last picture gives the very pixels of a whole
// redraw, in the window's back buffer too when the window keeps its picture and takes only the
// areas that changed.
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
    // Each frame's changes lie in two places apart (the body and its shadow apart from the UI
    // square; the new body apart from the new quad): two areas, each drawn with only what
    // reaches it.
    struct Case {
        const char* name;
        RenderQueue first, second;
        std::size_t areas;
    } cases[] = {{"everything moved", frame(size, 0.0f), frame(size, 25.0f), 2},
                 {"a quad and a body came first in their orders", frame(size, 0.0f),
                  frame(size, 0.0f, true), 2},
                 {"a quad and a body went", frame(size, 0.0f, true), frame(size, 0.0f), 2}};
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
        gl->draw(c.first);
        gl->drawChanged(c.second, *areas);
        const std::vector<std::uint8_t> partial = gl->readPixels(size);
        gl->draw(c.second);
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
    const RenderQueue full = frame(size, 0.0f);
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
