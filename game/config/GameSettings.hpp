#pragma once

#include <string>

struct GameMode;

namespace engine {
class Preferences;
}

// The player's sound, vibration, dark-look and hint switches and the mode of the game in
// progress, kept in the preferences store. Sound and vibration are on, the dark look off, until
// the player turns them; the hints start as the mode says (GameMode::Hints), each mode's on its
// own; with no mode stored the game is Classic's (GameMode::Classic).
class GameSettings {
public:
    static constexpr const char* SoundKey = "settings.sound";
    static constexpr const char* VibrationKey = "settings.vibration";
    static constexpr const char* DarkKey = "settings.dark";
    static constexpr const char* ModeKey = "settings.mode";
    // Followed by the mode's name: "settings.hints.Expert".
    static constexpr const char* HintsKey = "settings.hints.";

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
    // Whether a resting board of the mode shows the hand over a chain after a while without a
    // touch.
    [[nodiscard]] static bool HintsOn(const engine::Preferences& preferences, const GameMode& mode);
    static void SetHintsOn(engine::Preferences& preferences, const GameMode& mode, bool on);
};
