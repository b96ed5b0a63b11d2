#include "tests/support/ChildProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

namespace {

using nlohmann::json;

// numchain --autoplay through the real executable.
TEST(AutoplayBotTest, PlaysWholeGamesToTheirLossAndSumsThemUp) {
    TempFolder data;
    const ChildProcess child =
        ChildProcess::run(NUMCHAIN_EXECUTABLE,
                          {"--autoplay", "2", "--seed", "3", "--data-dir", data.path().string(),
                           "--assets", NUMCHAIN_SOURCE_DIR "/assets"},
                          "");
    ASSERT_EQ(child.status, 0) << child.err;
    std::vector<json> lines;
    std::istringstream out(child.out);
    for (std::string line; std::getline(out, line);)
        lines.push_back(json::parse(line));
    ASSERT_EQ(lines.size(), 3u) << child.out;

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
    EXPECT_TRUE(std::filesystem::exists(data.path() / "krelpp"));
}

} // namespace
