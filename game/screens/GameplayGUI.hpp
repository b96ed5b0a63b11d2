#pragma once

#include "game/screens/GUIBehaviour.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

// The top bar during play: the score, the highest value on the board, how many tiles carry it,
// and a badge in that value's tile colour; beside it the Undo button, shown where the game
// offers undo and live while a move can be taken back.
class GameplayGUI : public GUIBehaviour {
public:
    // The Undo button's alpha while no move can be taken back.
    static constexpr float IdleUndoAlpha = 0.4f;

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    friend class GameplayScreenTemplate;

    void UpdatePoints();
    void ShowUndo(bool moveKept);

    engine::Text* score = nullptr;
    engine::Text* best = nullptr;
    engine::Text* count = nullptr;
    engine::Image* backgroundBest = nullptr;
    engine::Button* undo = nullptr;
    engine::CanvasGroup* undoLook = nullptr;
};
