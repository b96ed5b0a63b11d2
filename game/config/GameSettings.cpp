#include "game/config/GameSettings.hpp"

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

bool GameSettings::HintsOn(const engine::Preferences& preferences) {
    return preferences.getInt(HintsKey, 1) != 0;
}

void GameSettings::SetHintsOn(engine::Preferences& preferences, bool on) {
    set(preferences, HintsKey, on);
}
