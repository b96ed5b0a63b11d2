#pragma once

#include "game/screens/GUIBehaviour.hpp"

// Opens and closes the example screen; a tool for trying screen templates by hand.
class ExampleController : public GUIBehaviour {
public:
    void ShowExampleGUI();
    void RemoveExampleGUI();
};
