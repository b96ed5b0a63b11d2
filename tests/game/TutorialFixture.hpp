#pragma once

#include "tests/game/GameFixture.hpp"

#include <string>
#include <vector>

// The game with its own tutorial levels: the source tree's configuration with Levels.json
// listing the given level assets (JSON of TutorialLevelSO, without "type").
class TutorialFixture : public GameFixture {
protected:
    explicit TutorialFixture(std::vector<std::string> levels);

    TempFolder assetsCopy;
};
