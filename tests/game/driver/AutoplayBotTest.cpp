#include "game/flow/PlayerProgressHelper.hpp"

#include "tests/support/ChildProcess.hpp"
#include "tests/support/ShippedTutorial.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

namespace {

using nlohmann::json;

// numchain --autoplay through the real executable: its output lines.
std::vector<json> autoplay(const TempFolder& data, const std::string& games,
                           const std::string& assets) {
    const ChildProcess child = ChildProcess::run(NUMCHAIN_EXECUTABLE,
                                                 {"--autoplay", games, "--seed", "3", "--data-dir",
                                                  data.path().string(), "--assets", assets},
                                                 "");
    EXPECT_EQ(child.status, 0) << child.err;
    std::vector<json> lines;
    std::istringstream out(child.out);
    for (std::string line; std::getline(out, line);)
        lines.push_back(json::parse(line));
    return lines;
}

TEST(AutoplayBotTest, PlaysWholeGamesToTheirLossAndSumsThemUp) {
    TempFolder data;
    const std::vector<json> lines = autoplay(data, "2", NUMCHAIN_SOURCE_DIR "/assets");
    ASSERT_EQ(lines.size(), 3u);

    int moves = 0;
    for (int i = 0; i < 2; ++i) {
        const json& game = lines[static_cast<std::size_t>(i)];
        SCOPED_TRACE(game.dump());
        EXPECT_EQ(game["game"], i + 1);
        EXPECT_EQ(game["lost"], true);
        EXPECT_GT(game["moves"].get<int>(), 0);
        // Values start below 6 and a chain of v raises one tile to v + 1.
        EXPECT_GE(game["best"].get<int>(), 5);
        EXPECT_GE(game["points"].get<int>(), 0);
        EXPECT_TRUE(game["won"].is_boolean());
        moves += game["moves"].get<int>();
    }
    const json& summary = lines.back();
    EXPECT_EQ(summary["summary"], true);
    EXPECT_EQ(summary["games"], 2);
    EXPECT_EQ(summary["moves"], moves);
    EXPECT_EQ(summary["losses"], 2);
    EXPECT_GT(summary["movesPerSecond"].get<double>(), 0.0);
    // The shipped tutorial was marked done, and normal play saved it.
    PlayerProgressHelper::SetDataFolder(data.path());
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress().tutorialLevel,
              static_cast<int>(shippedLevels().size()));
}

TEST(AutoplayBotTest, AWinIsContinuedAndPlayGoesOn) {
    // Only 9s drop in, so the first chain of nine makes a 10.
    TempFolder assets;
    std::filesystem::copy(NUMCHAIN_SOURCE_DIR "/assets", assets.path(),
                          std::filesystem::copy_options::recursive);
    std::string gameplay = assets.read("_Configuration/Gameplay.json");
    const std::string range = R"("RandRange": [1, 6])";
    ASSERT_NE(gameplay.find(range), std::string::npos);
    gameplay.replace(gameplay.find(range), range.size(), R"("RandRange": [9, 10])");
    assets.write("_Configuration/Gameplay.json", gameplay);

    TempFolder data;
    const std::vector<json> lines = autoplay(data, "2", assets.path().string());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["won"], true);
    EXPECT_GT(lines[0]["moves"].get<int>(), 1) << "play goes on after the win screen";
    EXPECT_GE(lines[0]["best"].get<int>(), 10);
    EXPECT_EQ(lines[1]["won"], false) << "the record wins once";
    EXPECT_EQ(lines[2]["wins"], 1);
}

} // namespace
