/*
 * Maps the player's settings to keys of the preferences store. Switches are kept as the integers 1
 * and 0, and each getter passes the default to use while its key is absent, so reading never
 * writes. Both setter paths save straight after the change.
 */
#include "game/config/GameSettings.hpp"

#include "game/config/GameMode.hpp"

#include "engine/platform/Preferences.hpp"

namespace {

void set(engine::Preferences& preferences, const char* key, bool on) {
    preferences.setInt(key, on ? 1 : 0);
    preferences.save();
}

} // namespace

bool GameSettings::SoundOn(const engine::Preferences& preferences) {
    return preferences.getInt(SoundKey, 1) != 0;
}

bool GameSettings::VibrationOn(const engine::Preferences& preferences) {
    return preferences.getInt(VibrationKey, 1) != 0;
}

void GameSettings::SetSoundOn(engine::Preferences& preferences, bool on) {
    set(preferences, SoundKey, on);
}

void GameSettings::SetVibrationOn(engine::Preferences& preferences, bool on) {
    set(preferences, VibrationKey, on);
}

bool GameSettings::DarkOn(const engine::Preferences& preferences) {
    return preferences.getInt(DarkKey, 0) != 0;
}

void GameSettings::SetDarkOn(engine::Preferences& preferences, bool on) {
    set(preferences, DarkKey, on);
}

// Tells a stored "Classic" from the fallback that ModeName gives for an absent key.
bool GameSettings::ModeStored(const engine::Preferences& preferences) {
    return preferences.hasKey(ModeKey);
}

std::string GameSettings::ModeName(const engine::Preferences& preferences) {
    return preferences.getString(ModeKey, GameMode::Classic);
}

void GameSettings::SetModeName(engine::Preferences& preferences, const std::string& name) {
    preferences.setString(ModeKey, name);
    preferences.save();
}

bool GameSettings::HintsOn(const engine::Preferences& preferences, const GameMode& mode) {
    // The mode's own default counts only until the player turns the switch; from then on a changed
    // GameMode::Hints no longer shows for that mode.
    return preferences.getInt(HintsKey + mode.Name, mode.Hints ? 1 : 0) != 0;
}

void GameSettings::SetHintsOn(engine::Preferences& preferences, const GameMode& mode, bool on) {
    set(preferences, (HintsKey + mode.Name).c_str(), on);
}
