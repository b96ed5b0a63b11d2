#pragma once

#include "game/screens/GUIBehaviour.hpp"

namespace engine {
class SceneObject;
class Text;
} // namespace engine

// The pause panel's content: the captions of the sound, vibration, dark-look and hint switches,
// which show the player's settings. The vibration switch shows only where the device can
// vibrate, the dark-look switch only where the system does not choose the look; they share a
// row. The panel's buttons are bound to the scene's GameMenu by the template.
class PauseGUI : public GUIBehaviour {
public:
    // Rewrites the captions from the settings and shows the switches the device leaves open.
    void ShowSettings();

protected:
    void onStart() override { ShowSettings(); }

private:
    friend class PauseScreenTemplate;

    engine::Text* soundCaption = nullptr;
    engine::Text* vibrationCaption = nullptr;
    engine::Text* darkCaption = nullptr;
    engine::SceneObject* vibrationSwitch = nullptr;
    engine::SceneObject* darkSwitch = nullptr;
    engine::Text* hintsCaption = nullptr;
};
