#pragma once

#include "game/driver/AutoplayBot.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The autoplay bot's figures: one JSON line per game as it ends and a summary line of the run
// (see docs/driver.md for the members).
class AutoplayReport {
public:
    // What the summary tells of the run besides its games.
    struct Run {
        std::string bot;
        std::string mode;
        glm::ivec2 board{0, 0};
        glm::ivec2 range{0, 0}; // RandRange: [x, y)
        double phonePitch = 0.0;
        double gameSeconds = 0.0;
        long long frames = 0;
        double wallSeconds = 0.0;
    };

    // The game's line; the game is kept for the summary.
    [[nodiscard]] nlohmann::ordered_json add(const AutoplayBot::GameResult& game);
    [[nodiscard]] nlohmann::ordered_json summary(const Run& run) const;

private:
    std::vector<AutoplayBot::GameResult> m_games;
};
