#pragma once

#include "game/screens/GUIBehaviour.hpp"

namespace engine {
class Button;
}

class GUIScreen;

// The content of the example screen: a close button that takes its own screen away.
class ExampleGUIScreen : public GUIBehaviour {
public:
    engine::Button* CloseButton = nullptr;

    void Example_CloseGuiScreen();

protected:
    void onStart() override;

private:
    ::GUIScreen* GUIScreen = nullptr;
};
