#include "engine/platform/sdl/SdlPlatform.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/FrameLoop.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace engine {

namespace {
constexpr int kFallbackRefreshRate = 60;
// Threads of Mesa's software rasteriser, unless the user sets LP_NUM_THREADS: it wakes every
// one of them for each frame, however small the part that changed, and on a machine with
// many cores waking them costs more than drawing a dragged chain. Four still draw a whole
// 540 x 960 frame in under 20 ms. Other drivers do not read it.
constexpr const char* kSoftwareRasteriserThreads = "4";
// A sleeping loop still wakes this often, so a lost wake-up costs at most this long.
constexpr double kLongestIdleMs = 60'000.0;

// Xlib's calls that catch an X error in the requests a copy to the window sends: the default
// handler ends the process.
struct CopyErrors {
    using Handler = int (*)(Display*, XErrorEvent*);
    Handler (*setHandler)(Handler) = nullptr;
    int (*sync)(Display*, Bool) = nullptr;
    Handler previous = nullptr;
    Display* display = nullptr;
    unsigned long firstRequest = 0; // the first request of the copies
    bool failed = false;
};
CopyErrors copyErrors;

int noteCopyError(Display* display, XErrorEvent* e) {
    // An error in an earlier request is none of the copy's: it goes where it would have gone.
    if (display != copyErrors.display || e->serial < copyErrors.firstRequest)
        return copyErrors.previous ? copyErrors.previous(display, e) : 0;
    copyErrors.failed = true;
    return 0;
}

std::string prepared(std::string folder) {
    if (folder.empty())
        folder = defaultDataFolder();
    ensureFolder(folder);
    return folder;
}

void requestContext(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

// A window with a GL ES 3 context, with multisampling when the driver offers it.
std::pair<SDL_Window*, SDL_GLContext> openWindow(const SdlPlatform::Options& o) {
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    for (int samples : {o.multisamples, 0}) {
        requestContext(samples);
        SDL_Window* window =
            SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             o.windowSize.x, o.windowSize.y, flags);
        if (!window)
            continue;
        if (SDL_GLContext context = SDL_GL_CreateContext(window))
            return {window, context};
        SDL_DestroyWindow(window);
    }
    return {nullptr, nullptr};
}
} // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::create(const Options& options) {
    // Without a display SDL would fall back to an invisible window that nobody can close;
    // only a driver asked for by name (SDL_VIDEODRIVER=offscreen) may render without one.
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        Log::error("Window: no display (DISPLAY is not set)");
        return nullptr;
    }
    // Read when the GL driver loads, with the first window.
    setenv("LP_NUM_THREADS", kSoftwareRasteriserThreads, 0);
    // With only an X display, trying the other drivers just adds their complaints.
    if (!driverChosen && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // On X11, SDL makes the GL ES context through GLX (which can present a part of the window)
    // when GLX offers ES contexts, else through EGL.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("Window: cannot open the display: ") + SDL_GetError());
        return nullptr;
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        Log::error("Window: cannot open the display (only the " + driver + " driver works)");
        SDL_Quit();
        return nullptr;
    }
    auto [window, context] = openWindow(options);
    if (!window) {
        Log::error(std::string("Window: no OpenGL ES 3.0 context: ") + SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    std::unique_ptr<SdlPlatform> platform(
        new SdlPlatform(window, context, prepared(options.dataFolder)));
    platform->findCopySubBuffer();
    // Opening the audio device can take a tenth of a second (a sound server that does not
    // answer, then ALSA): run() opens it once the first frame is on the screen.
    platform->m_soundWanted = options.sound;
    return platform;
}

SdlPlatform::SdlPlatform(SDL_Window* window, void* context, std::string dataFolder)
    : m_window(window), m_context(context), m_dataFolder(std::move(dataFolder)),
      m_preferences(m_dataFolder) {
    setVSync(false);
}

SdlPlatform::~SdlPlatform() {
    m_audio.reset(); // its device closes before SDL shuts down
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    if (m_glx)
        SDL_UnloadObject(m_glx);
    if (m_x11)
        SDL_UnloadObject(m_x11);
    SDL_Quit();
}

glm::ivec2 SdlPlatform::screenSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return size;
}

ScreenRect SdlPlatform::safeArea() const {
    const glm::vec2 size = screenSize();
    return {0.0f, 0.0f, size.x, size.y};
}

int SdlPlatform::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(m_window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

void SdlPlatform::setVSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void SdlPlatform::setPaused(Scene& scene, bool paused) {
    if (paused == m_paused)
        return;
    m_paused = paused;
    scene.pause(paused);
}

bool SdlPlatform::pumpEvents(Scene& scene) {
    bool redraw = false;
    bool resized = false;
    glm::ivec2 points{0};
    SDL_GetWindowSize(m_window, &points.x, &points.y);
    glm::ivec2 pixels = screenSize();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            if (!scene.quitting())
                scene.quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setPaused(scene, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setPaused(scene, false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                setPaused(scene, true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                setPaused(scene, false);
                redraw = true;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The events after this one, and the pointers that stay put, take the new size.
                SDL_GetWindowSize(m_window, &points.x, &points.y);
                pixels = screenSize();
                m_input.resized(scene.input(), points, pixels);
                resized = true;
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                redraw = true;
                break;
            default:
                break;
            }
            break;
        default:
            m_input.handle(e, scene.input(), points, pixels);
            break;
        }
    }
    // A back buffer that is only ever copied keeps its old size; a swap makes the driver read
    // the new one, and the frame drawn next presents the whole window.
    if (resized && m_copySubBuffer)
        swapWhole();
    const bool afterSwap = std::exchange(m_mustRedraw, false);
    return redraw || resized || afterSwap;
}

void SdlPlatform::findCopySubBuffer() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(m_window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    // GLX's own library answers whichever way SDL made the context: under EGL no GLX context
    // is current. (SDL_GL_GetProcAddress would ask EGL there, whose stubs must not be called.)
    m_glx = SDL_LoadObject("libGL.so.1");
    if (!m_glx)
        return;
    using CurrentContext = void* (*)();
    using QueryExtensions = const char* (*)(void* display, int screen);
    using ProcAddress = void* (*)(const unsigned char* name);
    const auto current =
        reinterpret_cast<CurrentContext>(SDL_LoadFunction(m_glx, "glXGetCurrentContext"));
    const auto query =
        reinterpret_cast<QueryExtensions>(SDL_LoadFunction(m_glx, "glXQueryExtensionsString"));
    const auto address =
        reinterpret_cast<ProcAddress>(SDL_LoadFunction(m_glx, "glXGetProcAddressARB"));
    if (!current || !query || !address || !current())
        return;
    const char* extensions = query(info.info.x11.display, 0);
    if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer"))
        return;
    m_x11 = SDL_LoadObject("libX11.so.6");
    if (!m_x11)
        return;
    copyErrors.setHandler = reinterpret_cast<decltype(copyErrors.setHandler)>(
        SDL_LoadFunction(m_x11, "XSetErrorHandler"));
    copyErrors.sync = reinterpret_cast<decltype(copyErrors.sync)>(SDL_LoadFunction(m_x11, "XSync"));
    if (!copyErrors.setHandler || !copyErrors.sync)
        return;
    m_copySubBuffer = reinterpret_cast<CopySubBuffer>(
        address(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    m_display = info.info.x11.display;
    m_drawable = info.info.x11.window;
}

bool SdlPlatform::copyAreas(std::span<const PixelRect> areas) {
    Display* display = static_cast<Display*>(m_display);
    copyErrors.display = display;
    copyErrors.firstRequest = NextRequest(display);
    copyErrors.failed = false;
    copyErrors.previous = copyErrors.setHandler(noteCopyError);
    for (const PixelRect& a : areas)
        m_copySubBuffer(m_display, m_drawable, a.x, a.y, a.width, a.height);
    // Errors arrive after their requests: wait for every answer while the handler is ours.
    copyErrors.sync(display, False);
    copyErrors.setHandler(copyErrors.previous);
    return !copyErrors.failed;
}

void SdlPlatform::swapWhole() {
    SDL_GL_SwapWindow(m_window);
    m_mustRedraw = true;
}

void SdlPlatform::openSound() {
    if (!m_soundWanted)
        return;
    m_soundWanted = false;
    m_audio = SdlAudioOutput::open();
}

void SdlPlatform::present() {
    if (!m_copySubBuffer) {
        SDL_GL_SwapWindow(m_window);
        return;
    }
    // Never swapped, so the back buffer keeps the picture for the next partial frame.
    const glm::ivec2 size = screenSize();
    const PixelRect whole{0, 0, size.x, size.y};
    present(std::span(&whole, 1));
}

void SdlPlatform::present(std::span<const PixelRect> areas) {
    if (!m_copySubBuffer) {
        present();
        return;
    }
    if (copyAreas(areas))
        return;
    // The window and the driver's buffer disagree on the size (it changed again since the last
    // resize event): the swap shows the back buffer as it is and takes the new size.
    Log::debug("Window: a copy to the window failed; swapping instead");
    swapWhole();
}

double SdlPlatform::framePeriod() const {
    int fps = m_targetFrameRate;
    if (fps <= 0)
        fps = refreshRate();
    return 1.0 / (fps > 0 ? fps : kFallbackRefreshRate);
}

void SdlPlatform::waitUntil(Scene& scene, FrameLoop& loop, std::uint64_t deadline, bool idle) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        if (now >= deadline)
            return;
        const double ms = static_cast<double>(deadline - now) * 1000.0 / frequency;
        // Pacing may end a little early; a sleep until a timer must not, or the frame that
        // wakes finds the timer not yet due and the loop spins until it is.
        const int wait = static_cast<int>(std::min(idle ? std::ceil(ms) : ms, kLongestIdleMs));
        if (wait < 1)
            return;
        // Sleeps in the event queue, so input still reaches the devices at once.
        if (!SDL_WaitEventTimeout(nullptr, wait))
            continue;
        if (pumpEvents(scene))
            loop.invalidate();
        // Whatever arrived may set something moving: a sleeping loop runs a frame at once.
        if (idle)
            return;
    }
}

void SdlPlatform::run(Scene& scene, FrameLoop& loop) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    if (loop.drawBackdrop(screenSize()))
        present();
    std::uint64_t next = SDL_GetPerformanceCounter();
    while (!scene.quitting()) {
        if (pumpEvents(scene))
            loop.invalidate();
        if (scene.quitting())
            break;
        const bool minimised = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) != 0;
        if (loop.step(minimised ? glm::ivec2(0) : screenSize())) {
            if (loop.lastAreas())
                present(*loop.lastAreas());
            else
                present();
            openSound();
        }
        next += static_cast<std::uint64_t>(framePeriod() * frequency);
        const std::uint64_t now = SDL_GetPerformanceCounter();
        // After a stall, start counting again from now instead of racing to catch up.
        if (next < now)
            next = now;
        // Nothing moves: sleep until the scene's next timer or the next event, whichever
        // comes first, but never run frames faster than the frame rate.
        // A swap left the back buffer undefined: the next frame comes without a sleep.
        const double idle = m_mustRedraw ? 0.0 : std::min(loop.idleFor(), kLongestIdleMs / 1000.0);
        if (idle <= 0.0) {
            waitUntil(scene, loop, next, false);
            continue;
        }
        // Counted from after the frame, so the timer is due when the next one looks.
        const auto timer = now + static_cast<std::uint64_t>(idle * frequency);
        waitUntil(scene, loop, std::max(next, timer), true);
        // Input that wakes the loop early still waits for the frame's time, so a pointer that
        // reports a thousand moves a second runs no more frames than the frame rate.
        waitUntil(scene, loop, next, false);
    }
}

} // namespace engine
