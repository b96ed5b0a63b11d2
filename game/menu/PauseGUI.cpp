#include "game/menu/PauseGUI.hpp"

#include "game/config/GameSettings.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Text.hpp"

void PauseGUI::ShowSettings() {
    engine::Platform* platform = scene().platform();
    if (!platform)
        return;
    const engine::Preferences& preferences = platform->preferences();
    soundCaption->setText(GameSettings::SoundOn(preferences) ? "Sound: on" : "Sound: off");
    vibrationCaption->setText(GameSettings::VibrationOn(preferences) ? "Vibration: on"
                                                                     : "Vibration: off");
    hintsCaption->setText(GameSettings::HintsOn(preferences) ? "Hints: on" : "Hints: off");
}
