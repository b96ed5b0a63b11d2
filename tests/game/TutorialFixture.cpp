/*
 * Builds an assets folder of its own around the given tutorial levels and points the base fixture
 * at it, all in the constructor, so that it is ready when SetUp starts the game.
 */
#include "tests/game/TutorialFixture.hpp"

#include <filesystem>

TutorialFixture::TutorialFixture(std::vector<std::string> levels) {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(NUMCHAIN_SOURCE_DIR) / "assets" / "_Configuration";
    fs::create_directories(assetsCopy.path() / "_Configuration");
    for (const auto& file : fs::directory_iterator(source))
        if (file.path().filename() != "Levels.json")
            fs::copy_file(file.path(),
                          assetsCopy.path() / "_Configuration" / file.path().filename());
    std::string list;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string name = "TutorialLevels/Level" + std::to_string(i);
        assetsCopy.write(name + ".json", R"({"type": "TutorialLevelSO", )" + levels[i] + "}");
        // The comma goes before each name but the first: two levels give "TutorialLevels/Level0",
        // "TutorialLevels/Level1", and no levels leave an empty JSON array.
        list += (i ? ", \"" : "\"") + name + "\"";
    }
    assetsCopy.write("_Configuration/Levels.json",
                     R"({"type": "LevelsConfiguration", "AllLevels": [)" + list + "]}");
    assetsFolder = assetsCopy.path();
    tutorialFromAssets = true;
}
