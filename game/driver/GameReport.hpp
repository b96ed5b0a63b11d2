#pragma once

#include "game/driver/DriverProtocol.hpp"

class GameView;

// What the driver reports of a running game, as reply members.
class GameReport {
public:
    // {"time", "frame"}: game time rounded to the microsecond and frames run.
    [[nodiscard]] static DriverProtocol::Reply clock(const GameView& game);
    // Flow state, player record, board, chain, open screens, then the clock.
    [[nodiscard]] static DriverProtocol::Reply state(const GameView& game);
    // Columns from the left, each rows from the bottom: values, null for an empty cell.
    [[nodiscard]] static nlohmann::ordered_json board(const GameView& game);
    [[nodiscard]] static nlohmann::ordered_json screens(const GameView& game);
};
