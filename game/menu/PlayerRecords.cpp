/*
 * Loads and stores one mode's records as separate integers in the preferences, both ways driven by
 * a single table of names and members.
 */
#include "game/menu/PlayerRecords.hpp"

#include "game/config/GameMode.hpp"

#include "engine/platform/Preferences.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

using Field = int PlayerRecords::*;

// A new record needs a row here to be kept. Changing a name orphans the values already stored
// under it.
constexpr std::array<std::pair<const char*, Field>, 6> kFields{{
    {"gamesPlayed", &PlayerRecords::GamesPlayed},
    {"gamesWon", &PlayerRecords::GamesWon},
    {"bestScore", &PlayerRecords::BestScore},
    {"highestTile", &PlayerRecords::HighestTile},
    {"longestChain", &PlayerRecords::LongestChain},
    {"undos", &PlayerRecords::Undos},
}};

} // namespace

std::string PlayerRecords::Key(const std::string& mode, const char* field) {
    if (mode == GameMode::Classic)
        return std::string("records.") + field;
    std::string key = "records.";
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (const char c : mode)
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key + "." + field;
}

PlayerRecords PlayerRecords::Load(const engine::Preferences& preferences, const std::string& mode) {
    PlayerRecords records;
    // A missing key reads as 0, and a stored -5 becomes 0 too.
    for (const auto& [field, member] : kFields)
        records.*member = std::max(0, preferences.getInt(Key(mode, field), 0));
    return records;
}

void PlayerRecords::Save(engine::Preferences& preferences, const std::string& mode) const {
    for (const auto& [field, member] : kFields)
        preferences.setInt(Key(mode, field), this->*member);
    preferences.save();
}
