#pragma once

#include "engine/audio/RecordingAudioOutput.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Preferences.hpp"

#include <deque>
#include <optional>

namespace engine {

// The device for tests and the automation driver: a phone-shaped 540 x 960 screen at 60 Hz
// that the caller can reshape, a given data folder, and haptics and sounds that are recorded
// instead of felt and heard.
class HeadlessPlatform : public Platform {
public:
    // Creates the folder if it is missing and reads the preferences kept in it.
    explicit HeadlessPlatform(std::string dataFolder);

    [[nodiscard]] glm::ivec2 screenSize() const override { return m_screenSize; }
    void setScreenSize(glm::ivec2 size) { m_screenSize = size; }
    // The whole screen until a safe area is set.
    [[nodiscard]] ScreenRect safeArea() const override;
    void setSafeArea(const ScreenRect& area) { m_safeArea = area; }
    [[nodiscard]] int refreshRate() const override { return m_refreshRate; }
    void setRefreshRate(int hertz) { m_refreshRate = hertz; }

    void setVSync(bool on) override { m_vsync = on; }
    [[nodiscard]] bool vsync() const { return m_vsync; }
    void setTargetFrameRate(int fps) override { m_targetFrameRate = fps; }
    [[nodiscard]] int targetFrameRate() const override { return m_targetFrameRate; }

    [[nodiscard]] const std::string& dataFolder() const override { return m_dataFolder; }
    [[nodiscard]] Preferences& preferences() override { return m_preferences; }

    // A desktop until told otherwise: nothing to vibrate, no system colour preference.
    [[nodiscard]] bool canVibrate() const override { return m_canVibrate; }
    void setCanVibrate(bool can) { m_canVibrate = can; }
    [[nodiscard]] std::optional<bool> prefersDarkColours() const override { return m_prefersDark; }
    void setPrefersDarkColours(std::optional<bool> dark) { m_prefersDark = dark; }

    // Impulses kept for a reader; older ones are dropped, so that a long run stays flat.
    static constexpr std::size_t kMaxHaptics = 1024;

    void haptic(HapticImpulse impulse) override;
    // The impulses asked for since the last clearHaptics, oldest first; at most the last
    // kMaxHaptics.
    [[nodiscard]] const std::deque<HapticImpulse>& haptics() const { return m_haptics; }
    void clearHaptics() { m_haptics.clear(); }

    [[nodiscard]] AudioOutput* audio() override { return &m_audio; }
    [[nodiscard]] const RecordingAudioOutput& recordedAudio() const { return m_audio; }
    [[nodiscard]] RecordingAudioOutput& recordedAudio() { return m_audio; }

private:
    std::string m_dataFolder;
    Preferences m_preferences;
    glm::ivec2 m_screenSize{540, 960};
    std::optional<ScreenRect> m_safeArea;
    int m_refreshRate = 60;
    bool m_vsync = true;
    int m_targetFrameRate = -1;
    std::deque<HapticImpulse> m_haptics;
    bool m_canVibrate = false;
    std::optional<bool> m_prefersDark;
    RecordingAudioOutput m_audio;
};

} // namespace engine
