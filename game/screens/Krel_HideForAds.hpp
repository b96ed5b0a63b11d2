#pragma once

#include "engine/core/Component.hpp"

// Marks a UI element that an ad overlay would hide or make unclickable. Nothing in the game
// acts on it yet; the flags are data for whatever shows ads later.
class Krel_HideForAds : public engine::Component {
public:
    bool MakeInvisible = true;
    bool MakeUnclickable = true;
};
