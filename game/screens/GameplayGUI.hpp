#pragma once

#include "game/screens/GUIBehaviour.hpp"

namespace engine {
class Image;
class Text;
} // namespace engine

// The top bar during play: the score, the highest value on the board, how many tiles carry it,
// and a badge in that value's tile colour.
class GameplayGUI : public GUIBehaviour {
protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    friend class GameplayScreenTemplate;

    void UpdatePoints();

    engine::Text* score = nullptr;
    engine::Text* best = nullptr;
    engine::Text* count = nullptr;
    engine::Image* backgroundBest = nullptr;
};
