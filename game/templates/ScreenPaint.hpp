#pragma once

#include "engine/core/Component.hpp"

// Dresses a screen in the shown look: the templates build every screen in the light look's
// colours (cards, the bar, their ink), and in the dark look each of those is swapped for its
// dark partner, when the screen starts and again whenever the look changes. Colours the game
// sets itself (a badge in its tile's colour, the buttons) stay as they are.
class ScreenPaint : public engine::Component {
public:
    // Paints every image and text under the screen for the shown look.
    void Paint();

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override { Paint(); }
};
