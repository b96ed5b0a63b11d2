#pragma once

#include "tests/fuzz/FuzzFolder.hpp"
#include "tests/fuzz/FuzzGame.hpp"

#include <cstdint>
#include <string_view>

// Starts the game on a data folder whose save file holds text, and plays a second of frames:
// the level start restores a stored board, the tutorial or normal play begins.
inline void playOnSaveFile(std::string_view text) {
    static const FuzzFolder data("save");
    data.clear();
    data.write("krelpp", text);
    const auto game = makeFuzzGame(data.path().string(), 30);
    if (!game->loaded())
        std::abort();
    game->frames(30);
    game->quit();
}
