#pragma once

#include "engine/platform/Platform.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/platform/web/WebAudioOutput.hpp"
#include "engine/platform/web/WebInput.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <string>

struct EmscriptenUiEvent;
struct EmscriptenVisibilityChangeEvent;

namespace engine {

class FrameLoop;
class Scene;
class WebStorage;

// The browser: a canvas that fills the page with a WebGL 2 context, its touch and mouse
// events, the safe area the page's CSS reports, vibration, Web Audio, and the data folder that
// WebStorage keeps in IndexedDB. The browser drives the frame loop: one step per animation
// frame while anything moves; while nothing does, the loop sleeps (it asks for no animation
// frame at all) until the scene's next timer, an input event, a resize or the page being shown.
// Hiding the page pauses the scene and showing it resumes it; leaving the page quits it. After
// every frame, pause and quit, data the game wrote goes on to IndexedDB. The first drawn frame is
// marked on the page's performance timeline.
class WebPlatform final : public Platform {
public:
    // The element the game draws on and the CSS selector of an element whose padding is the
    // page's safe-area insets.
    struct Options {
        std::string canvas = "#canvas";
        std::string safeAreaProbe = "#safe-area";
    };

    // Null, with one log line saying why, when the browser gives no WebGL 2 context. The
    // storage must have loaded: the preferences are read from its folder here.
    [[nodiscard]] static std::unique_ptr<WebPlatform> create(const Options& options,
                                                             WebStorage& storage);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    [[nodiscard]] glm::ivec2 screenSize() const override { return m_pixels; }
    [[nodiscard]] ScreenRect safeArea() const override { return m_safeArea; }
    // Browsers do not tell the display's rate; their animation frames follow it.
    [[nodiscard]] int refreshRate() const override { return 0; }
    void setVSync(bool) override {}
    // Kept for the game to read; the browser's animation frames set the pace.
    void setTargetFrameRate(int fps) override { m_targetFrameRate = fps; }
    [[nodiscard]] int targetFrameRate() const override { return m_targetFrameRate; }
    [[nodiscard]] const std::string& dataFolder() const override;
    [[nodiscard]] Preferences& preferences() override { return m_preferences; }
    void haptic(HapticImpulse impulse) override;
    // Browsers without navigator.vibrate (some phones' own) have nothing to vibrate with.
    [[nodiscard]] bool canVibrate() const override;
    // The page's prefers-color-scheme, read when asked: it follows a change of the system's.
    [[nodiscard]] std::optional<bool> prefersDarkColours() const override;
    [[nodiscard]] AudioOutput* audio() override { return &m_audio; }

    // The canvas's size in CSS pixels (its drawing buffer is that times the pixel ratio).
    [[nodiscard]] glm::dvec2 cssSize() const { return m_css; }

    // Hands the frame loop to the browser: from the next animation frame on, each one runs a
    // loop step. Returns at once; the scene and loop must outlive the page.
    void run(Scene& scene, FrameLoop& loop);
    // The page is being left: the scene quits (it saves) and the data goes to storage.
    void leavePage();

private:
    WebPlatform(const Options& options, int context, WebStorage& storage);
    static void frameCallback(void* self);
    static void timerCallback(void* self);
    static int onVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    static int onResize(int type, const EmscriptenUiEvent* event, void* self);
    void frame();
    // Stops asking for animation frames until wake() or the given seconds have passed.
    void sleep(double seconds);
    void wake();
    // Matches the drawing buffer to the canvas's CSS size and the pixel ratio; true when it
    // changed (the picture must be drawn again).
    bool fitCanvas();
    void readSafeArea();
    void setHidden(bool hidden);

    Options m_options;
    int m_context;
    WebStorage* m_storage;
    Preferences m_preferences;
    WebAudioOutput m_audio;
    std::unique_ptr<WebInput> m_input;
    Scene* m_scene = nullptr;
    FrameLoop* m_loop = nullptr;
    glm::dvec2 m_css{0.0};
    glm::ivec2 m_pixels{0};
    ScreenRect m_safeArea;
    int m_targetFrameRate = 0;
    long m_timer = 0; // the pending wake-up of a sleeping loop, 0 when there is none
    bool m_asleep = false;
    bool m_hidden = false;
    bool m_drawn = false;
};

} // namespace engine
