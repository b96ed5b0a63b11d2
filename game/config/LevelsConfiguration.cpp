#include "game/config/LevelsConfiguration.hpp"

#include "engine/assets/AssetReader.hpp"
#include "game/config/TutorialLevelSO.hpp"

#include <cassert>

TutorialLevelSO* LevelsConfiguration::GetReapitingLevel(int levelProgress) const {
    const int count = static_cast<int>(AllLevels.size());
    const int start = LevelRepeatStartIndex;
    assert(levelProgress >= 0 && "LevelsConfiguration::GetReapitingLevel: negative progress");
    if (levelProgress < count)
        return AllLevels[static_cast<std::size_t>(levelProgress % count)];
    assert(start >= 0 && start < count &&
           "LevelsConfiguration::GetReapitingLevel: LevelRepeatStartIndex must lie inside "
           "AllLevels to repeat levels past the end");
    const int index = start + (levelProgress - start) % (count - start);
    return AllLevels[static_cast<std::size_t>(index)];
}

std::unique_ptr<engine::Asset> LevelsConfiguration::Read(engine::AssetReader& in) {
    auto config = std::make_unique<LevelsConfiguration>();
    in.require({"AllLevels"});
    in.readAssets("AllLevels", config->AllLevels);
    in.read("LevelRepeatStartIndex", config->LevelRepeatStartIndex);
    return config;
}
