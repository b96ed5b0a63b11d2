#include "game/config/GameplayConfiguration.hpp"

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/KeptCopies.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Preferences.hpp"
#include "game/config/ConfigurationBounds.hpp"

#include <algorithm>

int GameplayConfiguration::Random(engine::Random& random) const {
    return random.range(RandRange.x, RandRange.y);
}

void GameplayConfiguration::ClearAllGameFiles(engine::Preferences& preferences,
                                              void (*deleteSaveFiles)()) const {
    deleteSaveFiles();
    preferences.deleteAll();
    preferences.save();
    engine::KeptCopies::removeAll(preferences.filePath());
    engine::Log::debug("All data cleared!");
}

std::unique_ptr<engine::Asset> GameplayConfiguration::Read(engine::AssetReader& in) {
    using B = ConfigurationBounds;
    auto config = std::make_unique<GameplayConfiguration>();
    in.require({"NumbersFallDown", "NumbersFallDownTime", "NewNumbersFallDown",
                "NewNumbersFallDownTime", "MergeTime", "lineOffset", "GridSize", "RandRange"});
    in.readParsed("NumbersFallDown", config->NumbersFallDown);
    in.read("NumbersFallDownTime", config->NumbersFallDownTime, 0.0f, B::MaxDuration);
    in.readParsed("NewNumbersFallDown", config->NewNumbersFallDown);
    in.read("NewNumbersFallDownTime", config->NewNumbersFallDownTime, 0.0f, B::MaxDuration);
    in.read("MergeTime", config->MergeTime, 0.0f, B::MaxDuration);
    in.read("lineOffset", config->lineOffset);
    in.read("GridSize", config->GridSize);
    in.read("RandRange", config->RandRange);
    const glm::vec3 offset = glm::abs(config->lineOffset);
    if (std::max({offset.x, offset.y, offset.z}) > B::MaxLineOffset)
        in.fail("lineOffset", "expected 3 numbers from -" +
                                  std::to_string(static_cast<int>(B::MaxLineOffset)) + " to " +
                                  std::to_string(static_cast<int>(B::MaxLineOffset)));
    // The board code relies on both; a bad value here would only show up as a broken board, a
    // board too large for memory, or one that can be neither won nor lost.
    const glm::ivec2 size = config->GridSize;
    if (std::min(size.x, size.y) < B::MinGridSize || std::max(size.x, size.y) > B::MaxGridSize)
        in.fail("GridSize", "expected " + std::to_string(B::MinGridSize) + " to " +
                                std::to_string(B::MaxGridSize) + " columns and rows");
    const glm::ivec2 range = config->RandRange;
    if (range.x < B::MinTileValue || range.y > B::MaxRandRangeEnd || range.x >= range.y)
        in.fail("RandRange", "expected [lowest, one above the highest] with " +
                                 std::to_string(B::MinTileValue) +
                                 " <= lowest < highest <= " + std::to_string(B::MaxRandRangeEnd));
    return config;
}
