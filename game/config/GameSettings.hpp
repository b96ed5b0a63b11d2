#pragma once

namespace engine {
class Preferences;
}

// The player's sound and vibration switches, kept in the preferences store. Both are on until
// the player turns them off.
class GameSettings {
public:
    static constexpr const char* SoundKey = "settings.sound";
    static constexpr const char* VibrationKey = "settings.vibration";

    [[nodiscard]] static bool SoundOn(const engine::Preferences& preferences);
    [[nodiscard]] static bool VibrationOn(const engine::Preferences& preferences);
    // Set and written to the store's file at once.
    static void SetSoundOn(engine::Preferences& preferences, bool on);
    static void SetVibrationOn(engine::Preferences& preferences, bool on);
};
