#pragma once

#include "game/config/Configuration.hpp"
#include "game/config/HandPathPositionAndTime.hpp"
#include "game/config/LevelsConfiguration.hpp"
#include "game/config/TutorialLevelSO.hpp"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <vector>

// The tutorial in the source tree's assets/, as the game loads it, and how its levels are
// meant to be played.

// The levels in the order of play; none, with a failed expectation, when they do not load.
inline const std::vector<TutorialLevelSO*>& shippedLevels() {
    Configuration::SetAssetsFolder(NUMCHAIN_SOURCE_DIR "/assets");
    const LevelsConfiguration* config = LevelsConfiguration::Instance();
    static const std::vector<TutorialLevelSO*> none;
    EXPECT_NE(config, nullptr) << "the shipped levels do not load";
    return config ? config->AllLevels : none;
}

// The cells the hand drags through: its pressed points, a cell held twice counted once.
inline std::vector<glm::ivec2> shownChain(const TutorialLevelSO& level) {
    std::vector<glm::ivec2> chain;
    for (const HandPathPositionAndTime& point : level.HandPathPoints)
        if (point.isTap && (chain.empty() || chain.back() != point.HandDestination))
            chain.push_back(point.HandDestination);
    return chain;
}

// The value of a board cell (row counted from the bottom).
inline int valueAt(const TutorialLevelSO& level, glm::ivec2 cell) {
    return level.Board.at(cell.x, level.Board.size().y - 1 - cell.y);
}
