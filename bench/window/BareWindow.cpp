// The floor that measure.sh holds the game's window against: a bare SDL2 window with an
// OpenGL ES 3.0 context made as the game makes its own (EGL on X11, double-buffered, a 24-bit
// depth buffer, no vertical sync), that clears and presents its whole picture at a steady
// rate, or once and then sleeps in its event queue.
//
//   numchain_bare_window [--still] [--fps N] [--size WxH]
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Options {
    bool still = false;
    int fps = 60;
    int width = 540;
    int height = 960;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--still") == 0) {
            o.still = true;
        } else if (std::strcmp(argv[i], "--fps") == 0 && hasValue) {
            o.fps = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--size") == 0 && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2)
                return false;
        } else {
            return false;
        }
    }
    return o.fps >= 1 && o.fps <= 1000 && o.width >= 1 && o.width <= 8192 && o.height >= 1 &&
           o.height <= 8192;
}

SDL_Window* openWindow(const Options& o) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                            o.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void drawFrame(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.98f, 0.92f, 0.86f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
}

// Takes the pending events; false once the window is closed.
bool pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT)
            return false;
    return true;
}

// Sleeps in the event queue until the deadline, as the game paces its frames; false once the
// window is closed.
bool waitUntil(Uint64 deadline) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    for (Uint64 now = SDL_GetPerformanceCounter(); now < deadline;
         now = SDL_GetPerformanceCounter()) {
        const auto ms = static_cast<int>((deadline - now) * 1000 / frequency);
        if (ms < 1)
            break;
        if (SDL_WaitEventTimeout(nullptr, ms) && !pumpEvents())
            return false;
    }
    return pumpEvents();
}

void run(SDL_Window* window, const Options& o) {
    drawFrame(window);
    if (o.still) {
        while (SDL_WaitEvent(nullptr) && pumpEvents()) {
        }
        return;
    }
    const Uint64 period = SDL_GetPerformanceFrequency() / static_cast<Uint64>(o.fps);
    Uint64 next = SDL_GetPerformanceCounter();
    for (;;) {
        next += period;
        const Uint64 now = SDL_GetPerformanceCounter();
        // After a stall, count again from now instead of racing to catch up.
        if (next < now)
            next = now;
        if (!waitUntil(next))
            return;
        drawFrame(window);
    }
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fputs("usage: numchain_bare_window [--still] [--fps 1-1000] [--size WxH]\n", stderr);
        return 2;
    }
    SDL_Window* window = openWindow(o);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "numchain_bare_window: no GL ES 3.0 window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    run(window, o);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
