#include "game/menu/PlayerRecords.hpp"

#include "engine/platform/Preferences.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Field = int PlayerRecords::*;

constexpr std::array<std::pair<const char*, Field>, 6> kFields{{
    {"records.gamesPlayed", &PlayerRecords::GamesPlayed},
    {"records.gamesWon", &PlayerRecords::GamesWon},
    {"records.bestScore", &PlayerRecords::BestScore},
    {"records.highestTile", &PlayerRecords::HighestTile},
    {"records.longestChain", &PlayerRecords::LongestChain},
    {"records.undos", &PlayerRecords::Undos},
}};

} // namespace

PlayerRecords PlayerRecords::Load(const engine::Preferences& preferences) {
    PlayerRecords records;
    for (const auto& [key, field] : kFields)
        records.*field = std::max(0, preferences.getInt(key, 0));
    return records;
}

void PlayerRecords::Save(engine::Preferences& preferences) const {
    for (const auto& [key, field] : kFields)
        preferences.setInt(key, this->*field);
    preferences.save();
}
