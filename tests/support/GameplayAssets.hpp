#pragma once

#include "tests/support/TempFolder.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

// A copy of the shipped assets whose gameplay members (board size, new-tile values, animation
// times) a test chooses, so that a test does not hang on the shipped configuration.
class GameplayAssets {
public:
    // Every mode columns x rows; new tiles take the values low to high, both included.
    GameplayAssets(int columns, int rows, int low, int high)
        : GameplayAssets(modes(columns, rows, low, high)) {}

    // The shipped Gameplay.json with the members given put in.
    explicit GameplayAssets(const nlohmann::json& members) {
        std::filesystem::copy(NUMCHAIN_SOURCE_DIR "/assets", m_folder.path(),
                              std::filesystem::copy_options::recursive);
        m_gameplay = nlohmann::json::parse(m_folder.read(kGameplay));
        m_gameplay.update(members);
        m_folder.write(kGameplay, m_gameplay.dump(2));
    }

    [[nodiscard]] std::string path() const { return m_folder.path().string(); }
    // The gameplay asset as written.
    [[nodiscard]] const nlohmann::json& gameplay() const { return m_gameplay; }
    // Replaces another asset of the copy.
    void write(const std::string& relative, const std::string& text) const {
        m_folder.write(relative, text);
    }

    // The shipped modes, each with that board.
    [[nodiscard]] static nlohmann::json modes(int columns, int rows, int low, int high) {
        nlohmann::json list = nlohmann::json::array();
        for (const char* name : {"Relaxed", "Classic", "Expert"})
            list.push_back(
                {{"Name", name}, {"GridSize", {columns, rows}}, {"RandRange", {low, high + 1}}});
        return {{"Modes", list}};
    }

private:
    static constexpr const char* kGameplay = "_Configuration/Gameplay.json";

    TempFolder m_folder;
    nlohmann::json m_gameplay;
};
