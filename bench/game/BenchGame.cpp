#include "bench/game/BenchGame.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

BenchGame::BenchGame(int columns, int rows) {
    if (columns == 0)
        return;
    namespace fs = std::filesystem;
    const fs::path source = fs::path(NUMCHAIN_SOURCE_DIR) / "assets" / "_Configuration";
    fs::create_directories(m_assets.path() / "_Configuration");
    for (const auto& file : fs::directory_iterator(source))
        fs::copy_file(file.path(), m_assets.path() / "_Configuration" / file.path().filename());
    std::ifstream in(source / "Gameplay.json");
    nlohmann::json gameplay = nlohmann::json::parse(in);
    gameplay["GridSize"] = {columns, rows};
    m_assets.write("_Configuration/Gameplay.json", gameplay.dump());
    assetsFolder = m_assets.path();
}
