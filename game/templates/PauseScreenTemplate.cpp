#include "game/templates/PauseScreenTemplate.hpp"

#include "game/menu/GameMenu.hpp"
#include "game/menu/PauseGUI.hpp"
#include "game/templates/MenuLayout.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

void PauseScreenTemplate::Build(engine::SceneObject& root) {
    using M = MenuLayout;
    engine::SceneObject& card = M::Panel(root, GUIScreenType::Pause, SortOrder, "Paused", 0, 7);
    auto& gui = root.addComponent<PauseGUI>();
    M::Choice(card, "Resume", 0, 0, "Resume", M::Green, &GameMenu::Close);
    M::Choice(card, "NewGame", 0, 1, "New game", M::Coral, &GameMenu::AskNewGame);
    M::Choice(card, "HowToPlay", 0, 2, "How to play", M::Blue, &GameMenu::ReplayTutorial);
    M::Choice(card, "Records", 0, 3, "Records", M::Purple, &GameMenu::ShowRecords);
    gui.soundCaption =
        &M::Caption(M::Choice(card, "Sound", 0, 4, "Sound: on", M::Slate, &GameMenu::ToggleSound));
    // One row for the switch the device leaves to the player: vibration where it can vibrate,
    // the dark look where the system does not choose it.
    engine::Button& vibration =
        M::Choice(card, "Vibration", 0, 5, "Vibration: on", M::Slate, &GameMenu::ToggleVibration);
    engine::Button& dark =
        M::Choice(card, "DarkLook", 0, 5, "Dark look: off", M::Slate, &GameMenu::ToggleDarkLook);
    gui.vibrationSwitch = &vibration.object();
    gui.darkSwitch = &dark.object();
    gui.vibrationCaption = &M::Caption(vibration);
    gui.darkCaption = &M::Caption(dark);
    gui.hintsCaption =
        &M::Caption(M::Choice(card, "Hints", 0, 6, "Hints: on", M::Slate, &GameMenu::ToggleHints));
    // Named after the fields, as the driver reports a screen's texts.
    gui.soundCaption->object().setName("SoundCaption");
    gui.vibrationCaption->object().setName("VibrationCaption");
    gui.darkCaption->object().setName("DarkCaption");
    gui.hintsCaption->object().setName("HintsCaption");
}
