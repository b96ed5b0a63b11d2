#pragma once

namespace engine {
class Preferences;
}

// The player's sound, vibration and hint switches, kept in the preferences store. All are on
// until the player turns them off.
class GameSettings {
public:
    static constexpr const char* SoundKey = "settings.sound";
    static constexpr const char* VibrationKey = "settings.vibration";
    static constexpr const char* HintsKey = "settings.hints";

    [[nodiscard]] static bool SoundOn(const engine::Preferences& preferences);
    [[nodiscard]] static bool VibrationOn(const engine::Preferences& preferences);
    // Set and written to the store's file at once.
    static void SetSoundOn(engine::Preferences& preferences, bool on);
    static void SetVibrationOn(engine::Preferences& preferences, bool on);
    // Whether a resting board shows the hand over a chain after a while without a touch.
    [[nodiscard]] static bool HintsOn(const engine::Preferences& preferences);
    static void SetHintsOn(engine::Preferences& preferences, bool on);
};
