/*
 * Builds the gameplay configuration from its asset and answers mode lookups on it. Read fills the
 * object, with readMode checking each mode by itself and checkModes then checking the list as a
 * whole. The lookups lean on those checks: Mode falls back to Classic, which checkModes insists
 * on.
 */
#include "game/config/GameplayConfiguration.hpp"

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/KeptCopies.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Preferences.hpp"
#include "game/config/ConfigurationBounds.hpp"

#include <algorithm>
#include <cassert>
#include <set>
#include <utility>

namespace {

using B = ConfigurationBounds;

// The board code relies on both; a bad value here would only show up as a broken board, a board
// too large for memory, or one that can be neither won nor lost.
void readMode(engine::AssetReader& in, GameMode& mode) {
    // Undo and Hints are not required; GameMode starts both as true.
    in.require({"Name", "GridSize", "RandRange"});
    in.read("Name", mode.Name);
    in.read("GridSize", mode.GridSize);
    in.read("RandRange", mode.RandRange);
    in.read("Undo", mode.Undo);
    in.read("Hints", mode.Hints);
    if (mode.Name.empty() || mode.Name.size() > B::MaxModeName)
        in.fail("Name", "expected 1 to " + std::to_string(B::MaxModeName) + " characters");
    const glm::ivec2 size = mode.GridSize;
    // The smaller side is tested against the minimum and the larger against the maximum, so both
    // sides are covered: 200 x 1 passes, 0 x 5 and 201 x 5 fail.
    if (std::min(size.x, size.y) < B::MinGridSize || std::max(size.x, size.y) > B::MaxGridSize)
        in.fail("GridSize", "expected " + std::to_string(B::MinGridSize) + " to " +
                                std::to_string(B::MaxGridSize) + " columns and rows");
    const glm::ivec2 range = mode.RandRange;
    // The upper end is exclusive, so equal ends would leave no value to deal: [3, 4) passes and
    // deals only 3, while [4, 4) fails.
    if (range.x < B::MinTileValue || range.y > B::MaxRandRangeEnd || range.x >= range.y)
        in.fail("RandRange", "expected [lowest, one above the highest] with " +
                                 std::to_string(B::MinTileValue) +
                                 " <= lowest < highest <= " + std::to_string(B::MaxRandRangeEnd));
}

void checkModes(engine::AssetReader& in, const std::vector<GameMode>& modes) {
    if (modes.empty() || modes.size() > GameplayConfiguration::MaxModes)
        return in.fail("Modes", "expected 1 to " + std::to_string(GameplayConfiguration::MaxModes) +
                                    " modes");
    std::set<std::string> names;
    // insert reports false for a name already in the set. The comparison is exact, so names
    // differing only in case count as two.
    for (const GameMode& mode : modes)
        if (!names.insert(mode.Name).second)
            return in.fail("Modes", "expected each name once, not \"" + mode.Name + "\" again");
    if (!names.count(GameMode::Classic))
        in.fail("Modes", std::string("expected a mode named ") + GameMode::Classic);
}

} // namespace

// The result refers to an element of Modes, so it dangles once the vector reallocates or the asset
// is dropped by ClearCaches.
const GameMode& GameplayConfiguration::Mode(std::string_view name) const {
    const auto named = [&](std::string_view wanted) {
        return std::find_if(Modes.begin(), Modes.end(),
                            [&](const GameMode& mode) { return mode.Name == wanted; });
    };
    const auto found = named(name);
    if (found != Modes.end())
        return *found;
    const auto classic = named(GameMode::Classic);
    // Holds for an asset that passed checkModes; a configuration filled by hand must include
    // Classic itself, as the line below dereferences the result.
    assert(classic != Modes.end() && "GameplayConfiguration::Mode: the asset has no Classic mode");
    return *classic;
}

GameMode& GameplayConfiguration::Mode(std::string_view name) {
    // as_const selects the const overload; without it this method would call itself for ever.
    // Casting const away is sound because this object is not const here.
    return const_cast<GameMode&>(std::as_const(*this).Mode(name));
}

// No fallback here: an unknown name gives false, where Mode would hand out Classic.
bool GameplayConfiguration::HasMode(std::string_view name) const {
    return std::any_of(Modes.begin(), Modes.end(),
                       [&](const GameMode& mode) { return mode.Name == name; });
}

int GameplayConfiguration::Random(engine::Random& random) const {
    const glm::ivec2 range = Mode(GameMode::Classic).RandRange;
    return random.range(range.x, range.y);
}

void GameplayConfiguration::ClearAllGameFiles(engine::Preferences& preferences,
                                              void (*deleteSaveFiles)()) const {
    // Called without a null check, so the caller must pass a real function.
    deleteSaveFiles();
    preferences.deleteAll();
    preferences.save();
    engine::KeptCopies::removeAll(preferences.filePath());
    engine::Log::debug("All data cleared!");
}

std::unique_ptr<engine::Asset> GameplayConfiguration::Read(engine::AssetReader& in) {
    auto config = std::make_unique<GameplayConfiguration>();
    in.require({"NumbersFallDown", "NumbersFallDownTime", "NewNumbersFallDown",
                "NewNumbersFallDownTime", "MergeTime", "lineOffset", "Modes"});
    in.readParsed("NumbersFallDown", config->NumbersFallDown);
    in.read("NumbersFallDownTime", config->NumbersFallDownTime, 0.0f, B::MaxDuration);
    in.readParsed("NewNumbersFallDown", config->NewNumbersFallDown);
    in.read("NewNumbersFallDownTime", config->NewNumbersFallDownTime, 0.0f, B::MaxDuration);
    in.read("MergeTime", config->MergeTime, 0.0f, B::MaxDuration);
    in.read("lineOffset", config->lineOffset);
    in.readArray("Modes", config->Modes, readMode);
    // Absolute values let one comparison cover both signs: an offset of (0, -10, 0) passes, (0,
    // -10.5, 0) fails.
    const glm::vec3 offset = glm::abs(config->lineOffset);
    if (std::max({offset.x, offset.y, offset.z}) > B::MaxLineOffset)
        in.fail("lineOffset", "expected 3 numbers from -" +
                                  std::to_string(static_cast<int>(B::MaxLineOffset)) + " to " +
                                  std::to_string(static_cast<int>(B::MaxLineOffset)));
    // The list is judged only when everything before it was accepted, so a mode already rejected
    // does not also raise a complaint about names.
    if (in.ok())
        checkModes(in, config->Modes);
    // Returned even after a failed check; the failure is held by the reader, so the caller has to
    // ask it before using the object.
    return config;
}
