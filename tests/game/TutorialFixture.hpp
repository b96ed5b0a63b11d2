#pragma once

#include "tests/game/GameFixture.hpp"

#include <string>
#include <vector>

// The game with its own tutorial levels: the source tree's configuration with Levels.json
// listing the given level assets (JSON of TutorialLevelSO, without "type"). Until the tutorial
// controller exists, a stand-in on the tutorial object answers "BuildNewTutorialLevel" by having
// the board built, as the controller does.
class TutorialFixture : public GameFixture {
protected:
    explicit TutorialFixture(std::vector<std::string> levels);

    void beforeFirstFrame() override;

    TempFolder assetsCopy;
};
