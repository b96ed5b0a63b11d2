#pragma once

#include "engine/core/Component.hpp"

#include <glm/glm.hpp>

class GridController;

// Chooses between the light and the dark look and dresses the game in it: the system's choice
// where the device tells one (a browser's prefers-color-scheme), else the player's switch in
// the menu. At the start, when the player turns the switch, and when the game comes back from
// a pause (the system's choice may have changed meanwhile), it shows the look on the tile
// materials, the background, the tiles' digits, the hand showing a move and, through
// Message::LookChanged, the screens.
class LookKeeper : public engine::Component {
public:
    void Constructor(::GridController* gridController);

    // The look the device or the player asks for now.
    [[nodiscard]] bool DarkWanted() const;
    // Shows the wanted look when another one shows.
    void Apply();

protected:
    void inject(const engine::Container& c) override;
    void onEnable() override;
    void onDisable() override;
    // Before anything else starts: the screens and tiles made later wear the look from their
    // start.
    void onStart() override { Dress(DarkWanted()); }
    void onPause(bool paused) override;

private:
    void Dress(bool dark);
    void Switched() { Apply(); }
    // A hand that shows a move now takes the look's colour.
    void RecolourHand(const glm::vec4& colour) const;

    ::GridController* gridController = nullptr;
};
