#pragma once

#include "game/screens/GUIBehaviour.hpp"

namespace engine {
class Text;
}

// The pause panel's content: the captions of the sound, vibration and hint switches, which show
// the player's settings. The panel's buttons are bound to the scene's GameMenu by the template.
class PauseGUI : public GUIBehaviour {
public:
    // Rewrites both captions from the settings.
    void ShowSettings();

protected:
    void onStart() override { ShowSettings(); }

private:
    friend class PauseScreenTemplate;

    engine::Text* soundCaption = nullptr;
    engine::Text* vibrationCaption = nullptr;
    engine::Text* hintsCaption = nullptr;
};
