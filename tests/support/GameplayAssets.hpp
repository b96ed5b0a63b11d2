#pragma once

#include "tests/support/TempFolder.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>

// A copy of the shipped assets whose board size and new-tile values a test chooses, so that a
// test does not hang on the shipped configuration.
class GameplayAssets {
public:
    // columns x rows; new tiles take the values low to high, both included.
    GameplayAssets(int columns, int rows, int low, int high) {
        std::filesystem::copy(NUMCHAIN_SOURCE_DIR "/assets", m_folder.path(),
                              std::filesystem::copy_options::recursive);
        const std::string file = "_Configuration/Gameplay.json";
        nlohmann::json gameplay = nlohmann::json::parse(m_folder.read(file));
        gameplay["GridSize"] = {columns, rows};
        gameplay["RandRange"] = {low, high + 1};
        m_folder.write(file, gameplay.dump(2));
    }

    [[nodiscard]] std::string path() const { return m_folder.path().string(); }

private:
    TempFolder m_folder;
};
