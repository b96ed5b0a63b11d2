#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace engine {

class AudioOutput;
class Preferences;

// A rectangle in screen pixels, origin at the bottom left.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

enum class HapticImpulse { Light, Medium, Warning };

// What the game asks of the device it runs on. The SDL backend answers for the desktop, the
// headless backend for tests and the automation driver, the web backend for a browser.
class Platform {
public:
    virtual ~Platform() = default;

    // Screen size in pixels and the part of it not covered by notches or system bars.
    [[nodiscard]] virtual glm::ivec2 screenSize() const = 0;
    [[nodiscard]] virtual ScreenRect safeArea() const = 0;
    // Refresh rate of the display's current mode in whole hertz; 0 when it reports none.
    [[nodiscard]] virtual int refreshRate() const = 0;
    virtual void setVSync(bool on) = 0;
    // Frames per second the loop aims for; 0 or less means as fast as possible.
    virtual void setTargetFrameRate(int fps) = 0;
    [[nodiscard]] virtual int targetFrameRate() const = 0;

    // The folder for the save file and preferences; it exists when this returns.
    [[nodiscard]] virtual const std::string& dataFolder() const = 0;
    [[nodiscard]] virtual Preferences& preferences() = 0;
    virtual void haptic(HapticImpulse impulse) = 0;
    // Whether haptic() reaches something the player feels; a desktop has nothing to vibrate.
    [[nodiscard]] virtual bool canVibrate() const { return false; }
    // The system's choice between light and dark colours, where the device tells it (a
    // browser's prefers-color-scheme); none where it does not, and the game offers a switch.
    [[nodiscard]] virtual std::optional<bool> prefersDarkColours() const { return std::nullopt; }
    // Where sounds go; none on a device without sound.
    [[nodiscard]] virtual AudioOutput* audio() { return nullptr; }
};

} // namespace engine
