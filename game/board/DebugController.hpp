#pragma once

#include "engine/core/Component.hpp"

class GridController;

// A debugging aid: sets every tile on the board to one value, at once and without effects.
class DebugController : public engine::Component {
public:
    int NumberToSet = 5;

    // Offered as an inspector button; nothing in the game calls it. BestNumber is not updated.
    void SetNumbers();

protected:
    void inject(const engine::Container& c) override;

private:
    ::GridController* gridController = nullptr;
};
