#include "game/config/GameplayConfiguration.hpp"

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Preferences.hpp"
#include "game/flow/PlayerProgressHelper.hpp"

#include <filesystem>

int GameplayConfiguration::Random() const {
    return engine::Random::global().range(RandRange.x, RandRange.y);
}

void GameplayConfiguration::ClearAllGameFiles(engine::Preferences& preferences) const {
    std::error_code ignored; // no file is as good as a deleted one
    std::filesystem::remove(PlayerProgressHelper::SaveFilePath(), ignored);
    preferences.deleteAll();
    preferences.save();
    engine::Log::debug("All data cleared!");
}

std::unique_ptr<engine::Asset> GameplayConfiguration::Read(engine::AssetReader& in) {
    auto config = std::make_unique<GameplayConfiguration>();
    in.require({"NumbersFallDown", "NumbersFallDownTime", "NewNumbersFallDown",
                "NewNumbersFallDownTime", "MergeTime", "lineOffset", "GridSize", "RandRange"});
    in.readParsed("NumbersFallDown", config->NumbersFallDown);
    in.read("NumbersFallDownTime", config->NumbersFallDownTime);
    in.readParsed("NewNumbersFallDown", config->NewNumbersFallDown);
    in.read("NewNumbersFallDownTime", config->NewNumbersFallDownTime);
    in.read("MergeTime", config->MergeTime);
    in.read("lineOffset", config->lineOffset);
    in.read("GridSize", config->GridSize);
    in.read("RandRange", config->RandRange);
    // The board code relies on both; a bad value here would only show up as a broken board.
    if (config->GridSize.x < 1 || config->GridSize.y < 1)
        in.fail("GridSize", "expected at least 1 column and 1 row");
    if (config->RandRange.x >= config->RandRange.y)
        in.fail("RandRange", "expected [lowest, one above the highest] with lowest < highest");
    return config;
}
