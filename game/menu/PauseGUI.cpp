/*
 * Fills the pause panel from the stored settings and hides the switches that the device leaves no
 * choice about.
 */
#include "game/menu/PauseGUI.hpp"

#include "game/config/GameSettings.hpp"
#include "game/flow/GameManager.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Text.hpp"

void PauseGUI::ShowSettings() {
    engine::Platform* platform = scene().platform();
    // Without a platform there are no preferences to read, so captions and switches stay as they
    // are.
    if (!platform)
        return;
    const engine::Preferences& preferences = platform->preferences();
    vibrationSwitch->setActive(platform->canVibrate());
    // The test is whether the system states a preference at all: an answer of false hides the
    // switch just as true does.
    darkSwitch->setActive(!platform->prefersDarkColours().has_value());
    darkCaption->setText(GameSettings::DarkOn(preferences) ? "Dark look: on" : "Dark look: off");
    soundCaption->setText(GameSettings::SoundOn(preferences) ? "Sound: on" : "Sound: off");
    vibrationCaption->setText(GameSettings::VibrationOn(preferences) ? "Vibration: on"
                                                                     : "Vibration: off");
    hintsCaption->setText(GameSettings::HintsOn(preferences, GameManager->Mode()) ? "Hints: on"
                                                                                  : "Hints: off");
}
