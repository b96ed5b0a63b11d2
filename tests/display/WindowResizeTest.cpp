#include "app/RenderedScene.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/render/FrameLoop.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/time/Clock.hpp"
#include "game/config/Configuration.hpp"
#include "game/scene/MainScene.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// After the test framework: Xlib's macros (None, Bool) break its templates.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>

namespace {

// The game in its real window, driven frame by frame as the desktop loop drives it: events,
// then a frame, presented whole or in the parts that changed.
class WindowResizeTest : public ::testing::Test {
protected:
    bool open(glm::ivec2 size) {
        Configuration::SetAssetsFolder(NUMCHAIN_SOURCE_DIR "/assets");
        platform = engine::SdlPlatform::create(
            {.windowSize = size, .dataFolder = folder.path().string(), .sound = false});
        if (!platform)
            return false;
        window = SDL_GL_GetCurrentWindow();
        // The X server reads back only what lies on the screen, and the other display tests'
        // windows may lie over this one: kept in a picture of its own, it reads back whole.
        SDL_SetWindowPosition(window, 0, 0);
        const std::optional<std::pair<Display*, Window>> x = xWindow();
        if (!x)
            return false;
        XCompositeRedirectWindow(x->first, x->second, CompositeRedirectAutomatic);
        game = app::RenderedScene::create(*platform, NUMCHAIN_SOURCE_DIR "/assets",
                                          platform->presentsAreas());
        if (!game || !game->load(loadMainScene))
            return false;
        loop = std::make_unique<engine::FrameLoop>(game->scene(), clock, game->renderer(),
                                                   game->backend());
        return true;
    }

    void frame() {
        if (platform->pumpEvents(game->scene()))
            loop->invalidate();
        if (!loop->step(platform->screenSize()))
            return;
        if (loop->lastAreas())
            platform->present(*loop->lastAreas());
        else
            platform->present();
    }

    // A finger held down in the middle of the window that moves a little every frame.
    void drag(int frameIndex) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_Event e{};
        if (frameIndex == 0) {
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button = {SDL_MOUSEBUTTONDOWN,
                        0,
                        SDL_GetWindowID(window),
                        0,
                        SDL_BUTTON_LEFT,
                        SDL_PRESSED,
                        1,
                        0,
                        w / 2,
                        h / 2};
        } else {
            e.type = SDL_MOUSEMOTION;
            e.motion = {SDL_MOUSEMOTION,
                        0,
                        SDL_GetWindowID(window),
                        0,
                        SDL_BUTTON_LMASK,
                        w / 2 + frameIndex % 40,
                        h / 2 + frameIndex % 30,
                        1,
                        1};
        }
        SDL_PushEvent(&e);
    }

    // Runs frames (dragging when asked) until the window reports `size`, then a few more.
    bool runUntil(glm::ivec2 size, bool dragging, int& frameIndex) {
        int settled = 0;
        for (int i = 0; i < 400 && settled < 10; ++i, ++frameIndex) {
            if (dragging)
                drag(frameIndex);
            frame();
            SDL_Delay(2);
            settled = platform->screenSize() == size ? settled + 1 : 0;
        }
        return settled >= 10;
    }

    std::optional<std::pair<Display*, Window>> xWindow() const {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
            return std::nullopt;
        return std::pair(info.info.x11.display, info.info.x11.window);
    }

    // The window's pixels as the X server holds them, as RGBA, bottom row first.
    std::vector<std::uint8_t> windowPixels(glm::ivec2 size) const {
        const std::optional<std::pair<Display*, Window>> x = xWindow();
        if (!x)
            return {};
        XImage* image = XGetImage(x->first, x->second, 0, 0, size.x, size.y, AllPlanes, ZPixmap);
        if (!image)
            return {};
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x) * size.y * 4);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                std::uint8_t* out =
                    &rgba[(static_cast<std::size_t>(size.y - 1 - y) * size.x + x) * 4];
                out[0] = static_cast<std::uint8_t>((p & image->red_mask) >> 16);
                out[1] = static_cast<std::uint8_t>((p & image->green_mask) >> 8);
                out[2] = static_cast<std::uint8_t>(p & image->blue_mask);
                out[3] = 255;
            }
        }
        XDestroyImage(image);
        return rgba;
    }

    // The last frame drawn again, whole, at the window's size.
    std::vector<std::uint8_t> wholeRedraw(glm::ivec2 size) {
        game->backend().draw(loop->lastDrawn());
        std::vector<std::uint8_t> rgba = game->backend().readPixels(size);
        for (std::size_t i = 3; i < rgba.size(); i += 4)
            rgba[i] = 255;
        return rgba;
    }

    TempFolder folder;
    engine::VirtualClock clock;
    std::unique_ptr<engine::SdlPlatform> platform;
    SDL_Window* window = nullptr;
    std::unique_ptr<app::RenderedScene> game;
    std::unique_ptr<engine::FrameLoop> loop;
};

int differingPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.size(); i += 4)
        n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return n;
}

// Making the window bigger once killed the game (the GL driver's copy to the window went past
// its old buffer: an X error), and making it smaller left the old picture's top in the window
// with the new one drawn lower. After each resize, with a finger dragging or none, the window
// shows what a whole redraw at its new size draws.
TEST_F(WindowResizeTest, TheWindowShowsAWholeRedrawAfterEachResize) {
    struct Case {
        const char* name;
        glm::ivec2 from;
        glm::ivec2 to;
        bool dragging;
    } cases[] = {{"landscape to portrait, at rest", {844, 390}, {390, 844}, false},
                 {"landscape to portrait, mid-drag", {844, 390}, {390, 844}, true},
                 {"a little bigger, mid-drag", {390, 844}, {400, 860}, true},
                 {"smaller, mid-drag", {390, 844}, {360, 780}, true},
                 {"smaller, at rest", {390, 844}, {360, 780}, false}};
    ASSERT_TRUE(open({844, 390})) << "needs a display (run under xvfb-run) and the assets";
    int frameIndex = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_SetWindowSize(window, c.from.x, c.from.y);
        ASSERT_TRUE(runUntil(c.from, c.dragging, frameIndex)) << "the window never took its size";
        SDL_SetWindowSize(window, c.to.x, c.to.y);
        ASSERT_TRUE(runUntil(c.to, c.dragging, frameIndex)) << "the window never took its size";
        const std::vector<std::uint8_t> shown = windowPixels(c.to);
        ASSERT_FALSE(shown.empty()) << "the window's pixels cannot be read back";
        EXPECT_EQ(differingPixels(shown, wholeRedraw(c.to)), 0);
    }
}

// A copy that the X server refuses (here one past the window and the driver's buffer, as a
// window that changed size again before its frame sends) is caught: the frame is swapped
// instead and the next one drawn whole.
TEST_F(WindowResizeTest, ARefusedCopyIsSwappedInstead) {
    ASSERT_TRUE(open({390, 844})) << "needs a display (run under xvfb-run) and the assets";
    if (!platform->presentsAreas())
        GTEST_SKIP() << "this display's GL presents only whole frames";
    int frameIndex = 0;
    ASSERT_TRUE(runUntil({390, 844}, true, frameIndex));
    const engine::PixelRect tooLarge{0, 0, 390 + 300, 844 + 300};
    platform->present(std::span(&tooLarge, 1));
    EXPECT_TRUE(platform->pumpEvents(game->scene())) << "the next frame is drawn whole";
    loop->invalidate();
    ASSERT_TRUE(runUntil({390, 844}, true, frameIndex));
    EXPECT_EQ(differingPixels(windowPixels({390, 844}), wholeRedraw({390, 844})), 0);
}

} // namespace
