#pragma once

#include "game/screens/GUIBehaviour.hpp"

namespace engine {
class Button;
class Text;
} // namespace engine

// The screen after a board without moves: the lost game's points, the best score and a button
// that clears the board and deals a new one.
class FailGUI : public GUIBehaviour {
public:
    // Points of the lost game; the game's record is cleared before this screen starts.
    int PointsToShow = 0;

    // Bound to the restart button.
    void RestartGame();

protected:
    void onStart() override;

private:
    friend class LoseScreenTemplate;

    engine::Text* score = nullptr;
    engine::Text* best = nullptr;
    engine::Button* button = nullptr;
};
