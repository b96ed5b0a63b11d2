#pragma once

#include <string>

namespace engine {
class Preferences;
}

// The player's sound, vibration and dark-look switches and the mode of the game in progress,
// kept in the preferences store. Sound and vibration are on, the dark look off, until the player
// turns them; with no mode stored the game is Classic's (GameMode::Classic).
class GameSettings {
public:
    static constexpr const char* SoundKey = "settings.sound";
    static constexpr const char* VibrationKey = "settings.vibration";
    static constexpr const char* DarkKey = "settings.dark";
    static constexpr const char* ModeKey = "settings.mode";

    [[nodiscard]] static bool SoundOn(const engine::Preferences& preferences);
    [[nodiscard]] static bool VibrationOn(const engine::Preferences& preferences);
    [[nodiscard]] static bool DarkOn(const engine::Preferences& preferences);
    // Set and written to the store's file at once.
    static void SetSoundOn(engine::Preferences& preferences, bool on);
    static void SetVibrationOn(engine::Preferences& preferences, bool on);
    static void SetDarkOn(engine::Preferences& preferences, bool on);

    [[nodiscard]] static bool ModeStored(const engine::Preferences& preferences);
    [[nodiscard]] static std::string ModeName(const engine::Preferences& preferences);
    static void SetModeName(engine::Preferences& preferences, const std::string& name);
};
