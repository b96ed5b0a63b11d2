#include "game/flow/PlayerProgressHelper.hpp"

#include "tests/support/ChildProcess.hpp"
#include "tests/support/GameplayAssets.hpp"
#include "tests/support/ShippedTutorial.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>

namespace {

using nlohmann::json;

// numchain --autoplay through the real executable: its output lines.
std::vector<json> autoplay(const TempFolder& data, const std::vector<std::string>& options,
                           const std::string& assets) {
    std::vector<std::string> args = {"--seed",   "3",   "--data-dir", data.path().string(),
                                     "--assets", assets};
    args.insert(args.begin(), options.begin(), options.end());
    // Whole games of the strong bot take most of a minute under the sanitizers on a busy
    // machine; a hung child still fails the test.
    const ChildProcess child =
        ChildProcess::run(NUMCHAIN_EXECUTABLE, args, "", std::chrono::minutes(5));
    EXPECT_EQ(child.status, 0) << child.err;
    std::vector<json> lines;
    std::istringstream out(child.out);
    for (std::string line; std::getline(out, line);)
        lines.push_back(json::parse(line));
    return lines;
}

// What every game line must hold together: the values it reached, in the order of the moves,
// and its best tile among them.
void expectConsistent(const json& game) {
    SCOPED_TRACE(game.dump());
    int previousMove = 0;
    int highest = 0;
    for (int value = 1; value <= 20; ++value) {
        const std::string key = std::to_string(value);
        if (!game["firstReached"].contains(key))
            continue;
        const int move = game["firstReached"][key];
        EXPECT_GE(move, previousMove) << "a value is reached after the ones below it";
        EXPECT_LE(move, game["moves"].get<int>());
        previousMove = move;
        highest = value;
    }
    EXPECT_EQ(game["best"], highest);
    EXPECT_EQ(game["won"], game["firstReached"].contains("10"));
}

TEST(AutoplayBotTest, PlaysWholeGamesToTheirLossAndSumsThemUp) {
    const GameplayAssets assets(5, 6, 1, 5);
    for (const std::string bot : {"simple", "strong"}) {
        SCOPED_TRACE(bot);
        TempFolder data;
        const std::vector<json> lines =
            autoplay(data, {"--autoplay", "3", "--bot", bot}, assets.path());
        ASSERT_EQ(lines.size(), 4u);

        int moves = 0;
        int counted = 0;
        for (int i = 0; i < 3; ++i) {
            const json& game = lines[static_cast<std::size_t>(i)];
            EXPECT_EQ(game["game"], i + 1);
            EXPECT_EQ(game["lost"], true);
            EXPECT_EQ(game["stuck"], false);
            EXPECT_GT(game["moves"].get<int>(), 0);
            // Values start below 6 and a chain of v raises one tile to v + 1.
            EXPECT_GE(game["best"].get<int>(), 5);
            expectConsistent(game);
            moves += game["moves"].get<int>();
        }
        const json& summary = lines.back();
        EXPECT_EQ(summary["summary"], true);
        EXPECT_EQ(summary["bot"], bot);
        EXPECT_EQ(summary["board"], json::array({5, 6}));
        EXPECT_EQ(summary["range"], json::array({1, 5}));
        EXPECT_EQ(summary["cellBound"], 31);
        EXPECT_EQ(summary["games"], 3);
        EXPECT_EQ(summary["moves"], moves);
        EXPECT_EQ(summary["losses"], 3);
        EXPECT_EQ(summary["wins"], 0);
        EXPECT_EQ(summary["winRate"], 0.0);
        std::vector<int> lengths = {lines[0]["moves"], lines[1]["moves"], lines[2]["moves"]};
        std::sort(lengths.begin(), lengths.end());
        EXPECT_EQ(summary["medianMoves"], lengths[1]);
        EXPECT_TRUE(summary["medianMovesToWin"].is_null());
        for (const auto& [value, games] : summary["bestTileCounts"].items())
            counted += games.get<int>();
        EXPECT_EQ(counted, 3);
        EXPECT_GT(summary["movesPerSecond"].get<double>(), 0.0);
        EXPECT_GT(summary["phonePitch"].get<double>(), 0.0);
        // The shipped tutorial was marked done, and normal play saved it.
        PlayerProgressHelper::SetDataFolder(data.path());
        EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress().tutorialLevel,
                  static_cast<int>(shippedLevels().size()));
    }
}

TEST(AutoplayBotTest, EveryGameCanWinAndAWinIsContinuedOrEndsTheGame) {
    // Only 9s drop in, so the first chain of nine makes a 10.
    const GameplayAssets assets(5, 6, 9, 9);
    struct Case {
        const char* name;
        std::vector<std::string> options;
        bool playsOn;
    } cases[] = {
        {"continued", {"--autoplay", "2"}, true},
        {"stop at the win", {"--autoplay", "2", "--stop-at-win", "--bot", "strong"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        const std::vector<json> lines = autoplay(data, c.options, assets.path());
        ASSERT_EQ(lines.size(), 3u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(lines[i]["won"], true) << "each game is a new player's";
            EXPECT_EQ(lines[i]["firstReached"]["10"], 1);
            EXPECT_EQ(lines[i]["moves"].get<int>() > 1, c.playsOn);
            expectConsistent(lines[i]);
        }
        EXPECT_EQ(lines[2]["wins"], 2);
        EXPECT_EQ(lines[2]["medianMovesToWin"], 1);
    }
}

TEST(AutoplayBotTest, AWinThatAlsoLosesEndsAtTheLoseScreenAndTheNextGameStartsAfresh) {
    // Nine 9s on a 3 x 3 board: the first move makes a 10, and the eight 9s around it hold no
    // chain. The lose screen follows the win screen; with --stop-at-win too, the game must not be
    // restarted while that is still to come.
    const GameplayAssets assets(3, 3, 9, 9);
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--autoplay", "3"},
          std::vector<std::string>{"--autoplay", "3", "--stop-at-win"}}) {
        SCOPED_TRACE(options.back());
        TempFolder data;
        const std::vector<json> lines = autoplay(data, options, assets.path());
        ASSERT_EQ(lines.size(), 4u);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(lines[i].dump());
            EXPECT_EQ(lines[i]["moves"], 1);
            EXPECT_EQ(lines[i]["won"], true);
            EXPECT_EQ(lines[i]["lost"], true);
            EXPECT_EQ(lines[i]["stuck"], false);
            EXPECT_EQ(lines[i]["unfinished"], false);
            expectConsistent(lines[i]);
        }
        EXPECT_EQ(lines[3]["wins"], 3);
        EXPECT_EQ(lines[3]["losses"], 3);
    }
}

// A board on which both bots win now and then: the strong one wins more, or reaches higher.
TEST(AutoplayBotTest, TheStrongBotBeatsTheSimpleOneOnTheSameSeeds) {
    const GameplayAssets assets(6, 6, 6, 9);
    int wins[2] = {};
    int bestTiles[2] = {};
    const std::string bots[2] = {"simple", "strong"};
    for (int b = 0; b < 2; ++b) {
        TempFolder data;
        const std::vector<json> lines =
            autoplay(data, {"--autoplay", "30", "--bot", bots[b], "--stop-at-win"}, assets.path());
        ASSERT_EQ(lines.size(), 31u);
        wins[b] = lines.back()["wins"];
        for (std::size_t i = 0; i < 30; ++i)
            bestTiles[b] += lines[i]["best"].get<int>();
    }
    EXPECT_GT(wins[0], 0) << "the simple bot can win on this board";
    EXPECT_GT(wins[1], wins[0]);
    EXPECT_GE(bestTiles[1], bestTiles[0]);
}

} // namespace
