#pragma once

#include "engine/platform/Platform.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/platform/sdl/SdlAudioOutput.hpp"
#include "engine/platform/sdl/SdlInput.hpp"
#include "engine/render/PixelRect.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <span>
#include <string>

struct SDL_Window;

namespace engine {

class FrameLoop;
class Scene;

// The desktop: a resizable, high-DPI aware window with an OpenGL ES 3.0 context, its events,
// the display's refresh rate, frame pacing, the data folder and preferences. Haptics do nothing
// on a desktop. On X11 the context comes through GLX, whose copy of a part of the back buffer
// (GLX_MESA_copy_sub_buffer) lets a frame that changed in one place present only that place;
// elsewhere (Wayland, a GLX without it) through EGL, and every frame presents the whole window.
// The GL driver's back buffer takes a new window size only at a swap: a resize swaps once, and
// the frame after it presents the whole window again.
class SdlPlatform final : public Platform {
public:
    struct Options {
        glm::ivec2 windowSize{540, 960}; // in window points
        std::string title = "numchain";
        std::string dataFolder; // empty: the desktop's default data folder
        // Samples per pixel; the shaders smooth their own edges, so one serves. Without driver
        // support for more it falls back to one.
        int multisamples = 0;
        // Plays the game's sounds when the machine has an audio device, from the first frame
        // that run() presents on.
        bool sound = true;
    };

    // Null, with one log line saying why, when there is no display or no GL ES 3 context.
    [[nodiscard]] static std::unique_ptr<SdlPlatform> create(const Options& options);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    [[nodiscard]] glm::ivec2 screenSize() const override;
    [[nodiscard]] ScreenRect safeArea() const override;
    [[nodiscard]] int refreshRate() const override;
    void setVSync(bool on) override;
    void setTargetFrameRate(int fps) override { m_targetFrameRate = fps; }
    [[nodiscard]] int targetFrameRate() const override { return m_targetFrameRate; }
    [[nodiscard]] const std::string& dataFolder() const override { return m_dataFolder; }
    [[nodiscard]] Preferences& preferences() override { return m_preferences; }
    void haptic(HapticImpulse) override {}
    // Silent (none) when the machine has no audio device, and before run() has presented its
    // first frame.
    [[nodiscard]] AudioOutput* audio() override { return m_audio.get(); }

    // Takes the pending events: input goes to the scene's devices; closing the window quits
    // the scene; minimising, hiding or losing focus pauses it and coming back resumes it.
    // True when the window needs drawing again (uncovered or resized, or a copy failed).
    bool pumpEvents(Scene& scene);
    // Shows the back buffer's picture: the whole of it, or only the given areas of it where
    // the rest is on the screen already.
    void present();
    void present(std::span<const PixelRect> areas);
    // Whether present(areas) presents only those areas, leaving the back buffer as it was: a
    // renderer may then draw a changed part straight into the back buffer.
    [[nodiscard]] bool presentsAreas() const { return m_copySubBuffer != nullptr; }
    // The desktop's own loop: one loop step per frame at the target frame rate (the refresh
    // rate, or 60 Hz when it reports none, while the game sets no rate), until the scene quits.
    // While nothing moves it sleeps until the scene's next timer or the next event.
    void run(Scene& scene, FrameLoop& loop);

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                   int height);

    SdlPlatform(SDL_Window* window, void* context, std::string dataFolder);
    // Finds GLX_MESA_copy_sub_buffer when the context is a GLX one that has it, with the Xlib
    // calls that catch an X error in a copy.
    void findCopySubBuffer();
    // Copies the areas of the back buffer to the window; false when the X server refused a
    // copy (one that no longer fits the driver's buffer), which is then not fatal.
    bool copyAreas(std::span<const PixelRect> areas);
    // A real swap: the driver reads the window's size again; the buffer it leaves is undefined,
    // so the next frame is drawn and presented whole.
    void swapWhole();
    [[nodiscard]] double framePeriod() const;
    // Sleeps in the event queue until the deadline; an idle wait also ends at the first event.
    void waitUntil(Scene& scene, FrameLoop& loop, std::uint64_t deadline, bool idle);
    void setPaused(Scene& scene, bool paused);
    // Opens the audio device, once, when the options asked for sound.
    void openSound();

    SDL_Window* m_window;
    void* m_context;
    std::string m_dataFolder;
    Preferences m_preferences;
    SdlInput m_input;
    std::unique_ptr<SdlAudioOutput> m_audio;
    bool m_soundWanted = false;
    int m_targetFrameRate = 0;
    bool m_paused = false;
    void* m_glx = nullptr; // GLX's library, while the platform may call into it
    CopySubBuffer m_copySubBuffer = nullptr;
    void* m_x11 = nullptr; // Xlib's library, for the error handler around the copies
    bool m_mustRedraw = false;
    void* m_display = nullptr;
    unsigned long m_drawable = 0;
};

} // namespace engine
