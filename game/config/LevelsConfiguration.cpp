/*
 * Picks the level for a progress count, and reads the level list with the index where repeating
 * begins. Read checks that this index lies inside the list, because the repeat arithmetic depends
 * on it.
 */
#include "game/config/LevelsConfiguration.hpp"

#include "engine/assets/AssetReader.hpp"
#include "game/config/TutorialLevelSO.hpp"

#include <algorithm>
#include <cassert>
#include <string>

TutorialLevelSO* LevelsConfiguration::GetReapitingLevel(int levelProgress) const {
    const int count = static_cast<int>(AllLevels.size());
    const int start = LevelRepeatStartIndex;
    assert(levelProgress >= 0 && "LevelsConfiguration::GetReapitingLevel: negative progress");
    if (levelProgress < count)
        return AllLevels[static_cast<std::size_t>(levelProgress % count)];
    assert(start >= 0 && start < count &&
           "LevelsConfiguration::GetReapitingLevel: LevelRepeatStartIndex must lie inside "
           "AllLevels to repeat levels past the end");
    // Counts from the start of the cycle and wraps over its length, which is at least 1 because
    // start is below count. With 5 levels and start 2, progress 5 gives 2, 6 gives 3, 7 gives 4
    // and 8 gives 2 again.
    const int index = start + (levelProgress - start) % (count - start);
    return AllLevels[static_cast<std::size_t>(index)];
}

std::unique_ptr<engine::Asset> LevelsConfiguration::Read(engine::AssetReader& in) {
    auto config = std::make_unique<LevelsConfiguration>();
    in.require({"AllLevels"});
    in.readAssets("AllLevels", config->AllLevels);
    in.read("LevelRepeatStartIndex", config->LevelRepeatStartIndex);
    const int count = static_cast<int>(config->AllLevels.size());
    // An empty list gives 0 here and not -1, so the default start index of 0 is accepted without
    // any levels.
    const int last = std::max(count - 1, 0);
    if (config->LevelRepeatStartIndex < 0 || config->LevelRepeatStartIndex > last)
        in.fail("LevelRepeatStartIndex",
                "expected 0 to " + std::to_string(last) + ", an index into AllLevels");
    // The last level's hand and its guide stay over normal play.
    if (in.ok() && count > 0 && config->AllLevels.back()->GenerateBoard)
        in.warn("AllLevels[" + std::to_string(last) + "]",
                "\"" + config->AllLevels.back()->assetPath() +
                    "\" has a board: its hand stays over normal play");
    return config;
}
