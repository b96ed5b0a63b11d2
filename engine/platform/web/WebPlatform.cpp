/*
 * Runs the game in a browser page, on a canvas with a WebGL 2 context. create() makes the context,
 * run() connects the scene, the loop and the page's events, and from then on the browser calls
 * frame(). Each frame fits the buffer to the canvas, steps the loop, passes changed files to
 * storage and goes to sleep when nothing moves. Input, resizes, the timer and the page being shown
 * all resume it through wake(), which m_asleep and m_hidden hold back.
 */
#include "engine/platform/web/WebPlatform.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/web/WebStorage.hpp"
#include "engine/render/FrameLoop.hpp"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// A sleeping loop still looks once a minute.
constexpr double kLongestIdle = 60.0;

// The page's safe-area insets in CSS pixels: left, top, right, bottom.
// clang-format off
EM_JS(void, readInsets, (const char* probe, double* insets), {
    const element = document.querySelector(UTF8ToString(probe));
    const style = element ? getComputedStyle(element) : null;
    const sides = ["padding-left", "padding-top", "padding-right", "padding-bottom"];
    sides.forEach((side, i) => {
        const value = style ? parseFloat(style.getPropertyValue(side)) : 0;
        HEAPF64[(insets >> 3) + i] = isFinite(value) ? value : 0;
    });
});

// Leaving the page quits the game; a page that comes back from the browser's page cache
// starts again, since its game has quit.
EM_JS(void, listenForPageExit, (WebPlatform* platform), {
    addEventListener("pagehide", () => _engine_web_page_left(platform));
    addEventListener("pageshow", (event) => {
        if (event.persisted)
            location.reload();
    });
});
// Marks the first drawn frame on the page's timeline ("numchain-first-frame", measured from
// the navigation) and tells the page with an event of that name.
EM_JS(void, markFirstFrame, (), {
    performance.mark("numchain-first-frame");
    dispatchEvent(new Event("numchain-first-frame"));
});
// Some phones' browsers have no vibration.
EM_JS(int, pageCanVibrate, (), {
    return typeof navigator.vibrate === "function" ? 1 : 0;
});
// The page's colour scheme: 1 when the system asks for dark colours.
EM_JS(int, pagePrefersDark, (), {
    return window.matchMedia && window.matchMedia("(prefers-color-scheme: dark)").matches ? 1 : 0;
});
// clang-format on

int createContext(const char* canvas) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // An opaque canvas: the page behind it does not show through, whatever alpha the frame leaves.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    // As on the desktop: the shaders smooth their own edges, and a single-sampled canvas lets
    // the renderer keep its own picture and redraw only what changed.
    attributes.antialias = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(canvas, &attributes);
    // Both failures become 0, the value create() tests for.
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS)
        return 0;
    return static_cast<int>(context);
}

} // namespace

std::unique_ptr<WebPlatform> WebPlatform::create(const Options& options, WebStorage& storage) {
    const int context = createContext(options.canvas.c_str());
    if (context == 0) {
        Log::error("Window: the browser gives no WebGL 2 context");
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<WebPlatform>(new WebPlatform(options, context, storage));
}

WebPlatform::WebPlatform(const Options& options, int context, WebStorage& storage)
    : m_options(options), m_context(context), m_storage(&storage), m_preferences(storage.folder()) {
    // Gives the screen size and safe area before run(). There is no m_input yet, so run() hands it
    // the size later.
    fitCanvas();
}

WebPlatform::~WebPlatform() {
    // The timer and the two callbacks below carry this pointer, so they go before the object does.
    // WebInput removes its own handlers when m_input is destroyed.
    if (m_timer != 0)
        emscripten_clear_timeout(m_timer);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_webgl_destroy_context(m_context);
}

const std::string& WebPlatform::dataFolder() const {
    return m_storage->folder();
}

void WebPlatform::haptic(HapticImpulse impulse) {
    switch (impulse) {
    case HapticImpulse::Light:
        emscripten_vibrate(10);
        break;
    case HapticImpulse::Medium:
        emscripten_vibrate(25);
        break;
    case HapticImpulse::Warning: {
        // Milliseconds, alternating vibration and pause: 30 on, 60 off, 30 on.
        std::array<int, 3> pattern{30, 60, 30};
        emscripten_vibrate_pattern(pattern.data(), static_cast<int>(pattern.size()));
        break;
    }
    }
}

bool WebPlatform::canVibrate() const {
    return pageCanVibrate() != 0;
}

std::optional<bool> WebPlatform::prefersDarkColours() const {
    // The result always holds a value; a browser without matchMedia gives false.
    return pagePrefersDark() != 0;
}

void WebPlatform::run(Scene& scene, FrameLoop& loop) {
    m_scene = &scene;
    m_loop = &loop;
    m_input =
        std::make_unique<WebInput>(m_options.canvas.c_str(), scene.input(), [this] { wake(); });
    // fitCanvas reports only changes, and the constructor has already taken the first size.
    // Without this call the input would scale by its initial 1x1 buffer.
    m_input->setCanvasSize(m_css, m_pixels);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebPlatform::onVisibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                   &WebPlatform::onResize);
    listenForPageExit(this);
    // A rate of 0 means the browser's animation frames; EM_FALSE lets this call return instead of
    // simulating an endless loop.
    emscripten_set_main_loop_arg(&WebPlatform::frameCallback, this, 0, EM_FALSE);
}

void WebPlatform::frameCallback(void* self) {
    static_cast<WebPlatform*>(self)->frame();
}

void WebPlatform::timerCallback(void* self) {
    auto* platform = static_cast<WebPlatform*>(self);
    // This timer is spent, so its id is forgotten before wake() looks for one to cancel.
    platform->m_timer = 0;
    platform->wake();
}

void WebPlatform::frame() {
    if (m_scene->quitting()) {
        emscripten_cancel_main_loop();
        return;
    }
    if (fitCanvas())
        m_loop->invalidate();
    // step() must stay the first operand: behind !m_drawn it would no longer run after the first
    // drawn frame.
    if (m_loop->step(m_pixels) && !m_drawn) {
        m_drawn = true;
        markFirstFrame();
    }
    // Comes after the step, to catch the files it wrote, and before a sleep, during which no frame
    // would look for them.
    m_storage->flushIfChanged();
    // Nothing moves: no animation frame until the scene's next timer or an event.
    if (const double idle = m_loop->idleFor(); idle > 0.0)
        sleep(std::min(idle, kLongestIdle));
}

void WebPlatform::sleep(double seconds) {
    // Lets wake() tell a loop paused here from one that is running, for which it does nothing.
    m_asleep = true;
    emscripten_pause_main_loop();
    if (m_timer != 0)
        emscripten_clear_timeout(m_timer);
    m_timer = emscripten_set_timeout(&WebPlatform::timerCallback, seconds * 1000.0, this);
}

void WebPlatform::wake() {
    // A timer that fires while the page is hidden ends here with m_asleep still set;
    // setHidden(false) then resumes the loop. m_scene is set whenever m_asleep is, since only
    // frame() puts the loop to sleep.
    if (!m_asleep || m_hidden || m_scene->quitting())
        return;
    m_asleep = false;
    if (m_timer != 0)
        emscripten_clear_timeout(m_timer);
    m_timer = 0;
    emscripten_resume_main_loop();
}

bool WebPlatform::fitCanvas() {
    glm::dvec2 css{0.0};
    emscripten_get_element_css_size(m_options.canvas.c_str(), &css.x, &css.y);
    const double ratio = emscripten_get_device_pixel_ratio();
    // Rounded, not cut off: 393 CSS pixels at a ratio of 2.75 are 1080.75, so 1081.
    const glm::ivec2 pixels{static_cast<int>(std::lround(css.x * ratio)),
                            static_cast<int>(std::lround(css.y * ratio))};
    // Both are compared, because a new pixel ratio can change the buffer while the CSS size stays.
    // The early return matters: setting a canvas's size clears it, even to the same size.
    if (css == m_css && pixels == m_pixels)
        return false;
    m_css = css;
    m_pixels = pixels;
    emscripten_set_canvas_element_size(m_options.canvas.c_str(), pixels.x, pixels.y);
    if (m_input)
        m_input->setCanvasSize(css, pixels);
    // Needs the new m_css and m_pixels, which give its scale.
    readSafeArea();
    return true;
}

void WebPlatform::readSafeArea() {
    std::array<double, 4> insets{}; // left, top, right, bottom
    readInsets(m_options.safeAreaProbe.c_str(), insets.data());
    const glm::dvec2 scale = glm::dvec2(m_pixels) / glm::max(m_css, glm::dvec2(1.0));
    const auto px = [](double value, double s) { return static_cast<float>(value * s); };
    const float left = px(insets[0], scale.x);
    const float bottom = px(insets[3], scale.y);
    // Left, bottom, width and height, from the bottom left. For an 800x1600 buffer at scale 2 with
    // insets of 50 at the top and 20 at the bottom, that is 0, 40, 800 and 1600 - 40 - 100 = 1460.
    // Insets larger than the canvas give a size of 0.
    m_safeArea = {left, bottom,
                  std::max(0.0f, static_cast<float>(m_pixels.x) - left - px(insets[2], scale.x)),
                  std::max(0.0f, static_cast<float>(m_pixels.y) - bottom - px(insets[1], scale.y))};
}

int WebPlatform::onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    static_cast<WebPlatform*>(self)->setHidden(event->hidden != 0);
    return EM_FALSE;
}

int WebPlatform::onResize(int, const EmscriptenUiEvent*, void* self) {
    // Only wakes the loop; the next frame's fitCanvas finds the new size.
    static_cast<WebPlatform*>(self)->wake();
    return EM_FALSE;
}

void WebPlatform::setHidden(bool hidden) {
    if (hidden == m_hidden || !m_scene || m_scene->quitting())
        return;
    m_hidden = hidden;
    // Pausing comes before the flush, so files the scene writes on pausing are in the copy.
    m_scene->pause(hidden);
    if (hidden) {
        m_storage->flush();
        return;
    }
    m_loop->invalidate();
    // Works only because m_hidden is already false here.
    wake();
}

void WebPlatform::leavePage() {
    if (!m_scene || m_scene->quitting())
        return;
    // Quitting comes first, so that what the scene saves is flushed; a second call returns above.
    m_scene->quit();
    m_storage->flush();
}

} // namespace engine

// The pagehide listener calls this by its C name, so it needs extern "C", and KEEPALIVE because no
// C++ code calls it.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_web_page_left(engine::WebPlatform* platform) {
    platform->leavePage();
}
