/*
 * Runs the balance scripts as child processes and checks the report they leave on disk. The first
 * test ties each row of games.csv to the raw lines the game processes wrote, then works out wins
 * and median length again for every configuration. The second runs a sweep on a cluster, checks
 * which worker took each shard and recomputes the win rate's interval. Small readers turn CSV and
 * JSON lines into maps and values. Each test first demands exit status 0, since the files mean
 * nothing after a failed run.
 */
#include "tests/support/ChildProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    // getline yields nothing after a trailing comma: "a,b," gives "a" and "b", and the empty third
    // field is added here. Without it a row whose last value is empty would come out one field
    // short of the head.
    if (!line.empty() && line.back() == ',')
        fields.emplace_back();
    return fields;
}

// A CSV file without quoted fields (the study writes none) as rows by column name.
std::vector<std::map<std::string, std::string>> readCsv(const std::filesystem::path& file) {
    // A file that cannot be opened gives no rows and no error, so callers have to check how many
    // they got.
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> head = split(line);
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = split(line);
        // A row of the wrong length is recorded as a failure but still read; the loop below stops
        // at the shorter of the two.
        EXPECT_EQ(fields.size(), head.size()) << line;
        auto& row = rows.emplace_back();
        for (std::size_t i = 0; i < head.size() && i < fields.size(); ++i)
            row[head[i]] = fields[i];
    }
    return rows;
}

// Each line is a JSON value of its own. A malformed line throws, while a missing file gives an
// empty list.
std::vector<json> readLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(json::parse(line));
    return lines;
}

// Brings a JSON value into the form the CSV uses: true becomes "1", false "0", and the number 12
// becomes "12". It is not meant for strings, which dump would leave in quotes.
std::string text(const json& value) {
    return value.is_boolean() ? std::to_string(value.get<bool>() ? 1 : 0) : value.dump();
}

TEST(BalanceStudyTest, ATinySweepWritesEveryGameOfItsRunsToTheReport) {
    TempFolder out;
    // Three games a run in chunks of two: each run is two processes, of two games and one.
    const ChildProcess study = ChildProcess::run(
        "/bin/bash",
        {NUMCHAIN_SOURCE_DIR "/scripts/balance.sh", "--numchain", NUMCHAIN_EXECUTABLE, "--games",
         "3", "--chunk", "2", "--sizes", "5x6,6x7", "--ranges", "1-6", "--bots", "simple,strong",
         "--workers", "2", "--out", out / "report"},
        "");
    ASSERT_EQ(study.status, 0) << study.err;
    const std::filesystem::path report = out.path() / "report";
    // file_size throws for a file that does not exist, so a missing plot fails the test just as an
    // empty one does.
    for (const char* file : {"index.html", "win_rate.png", "best_tiles.png", "moves_to_values.png",
                             "game_length.png", "cell_bound.png"})
        EXPECT_GT(std::filesystem::file_size(report / file), 0u) << file;

    const auto games = readCsv(report / "games.csv");
    const auto configurations = readCsv(report / "configurations.csv");
    ASSERT_EQ(configurations.size(), 4u) << "two configurations, two bots";
    // Counts on through all the loops, which fixes the order of games.csv: by size, then bot, then
    // game. Four configurations of three games make twelve rows.
    std::size_t row = 0;
    for (const std::string size : {"5x6", "6x7"})
        for (const std::string bot : {"simple", "strong"}) {
            SCOPED_TRACE(size + " " + bot);
            std::vector<json> lines;
            int wins = 0;
            for (const std::string chunk : {"0", "1"}) {
                std::vector<json> part =
                    readLines(report / "raw" / (size + "_1-6_" + bot + "_" + chunk + ".jsonl"));
                // Must come before back(), which is undefined on an empty vector.
                ASSERT_FALSE(part.empty());
                EXPECT_EQ(part.back()["summary"], true);
                wins += part.back()["wins"].get<int>();
                // The last line of each file sums up its process and is no game, so it is left
                // out. Chunk 0 adds two games and chunk 1 the third.
                lines.insert(lines.end(), part.begin(), part.end() - 1);
            }
            ASSERT_EQ(lines.size(), 3u);
            for (std::size_t g = 0; g < 3; ++g, ++row) {
                ASSERT_LT(row, games.size());
                const auto& csv = games[row];
                const json& game = lines[g];
                EXPECT_EQ(csv.at("size"), size);
                EXPECT_EQ(csv.at("range"), "1-6");
                EXPECT_EQ(csv.at("bot"), bot);
                // Numbers run from 1 within a configuration and on across chunks: the only game of
                // chunk 1 is game 3, not 1.
                EXPECT_EQ(csv.at("game"), std::to_string(g + 1));
                for (const char* member : {"moves", "points", "best", "won", "lost", "stuck"})
                    EXPECT_EQ(csv.at(member), text(game[member])) << member;
                // A value the game did not reach is an empty field in the CSV, which keeps it
                // apart from a number such as 0.
                for (int value = 2; value <= 10; ++value) {
                    const std::string key = std::to_string(value);
                    const json& reached = game["firstReached"];
                    EXPECT_EQ(csv.at("reached" + key),
                              reached.contains(key) ? text(reached[key]) : "")
                        << key;
                }
            }
            // The median of three is the middle one after sorting: lengths 40, 12, 25 become 12,
            // 25, 40, and index 1 gives 25.
            std::vector<int> lengths = {lines[0]["moves"], lines[1]["moves"], lines[2]["moves"]};
            std::sort(lengths.begin(), lengths.end());
            const auto& configuration =
                *std::find_if(configurations.begin(), configurations.end(), [&](const auto& c) {
                    // Size and bot are enough to find the row, as the sweep has a single range.
                    return c.at("size") == size && c.at("bot") == bot;
                });
            EXPECT_EQ(configuration.at("games"), "3");
            EXPECT_EQ(configuration.at("wins"), std::to_string(wins));
            EXPECT_EQ(configuration.at("cellBound"), "27");
            EXPECT_EQ(configuration.at("medianMoves"), std::to_string(lengths[1]));
        }
    EXPECT_EQ(row, games.size()) << "no game twice, none left out";
}

// The 95 % Wilson score interval of wins out of games.
std::pair<double, double> wilson(int wins, int games) {
    // The two-sided 95 % point of the normal distribution. games must be above 0, since it divides
    // below.
    const double z = 1.959964;
    const double p = static_cast<double>(wins) / games;
    const double centre = p + z * z / (2.0 * games);
    const double spread = z * std::sqrt(p * (1 - p) / games + z * z / (4.0 * games * games));
    const double scale = 1 + z * z / games;
    // For 0 wins in 3 games centre and spread are both about 0.640 and scale about 2.281, giving 0
    // to about 0.56. The clamps take off what rounding may push past 0 or 1.
    return {std::max(0.0, (centre - spread) / scale), std::min(1.0, (centre + spread) / scale)};
}

std::vector<std::string> lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    return all;
}

// A real cluster: a dask-scheduler and two dask-worker processes on 127.0.0.1, on ports the
// system picks; the sweep of two modes and two bots runs its shards on them, and the report
// gives each mode and bot its win rate's interval and the plots.
TEST(BalanceStudyTest, ASweepOfTheModesRunsItsShardsOnARealCluster) {
    TempFolder out;
    // The 180 seconds are given explicitly, as the script starts a cluster before it can sweep.
    const ChildProcess study =
        ChildProcess::run("/bin/bash",
                          {NUMCHAIN_SOURCE_DIR "/tests/scripts/balance_cluster.sh",
                           NUMCHAIN_EXECUTABLE, out / "report"},
                          "", std::chrono::milliseconds(180'000));
    ASSERT_EQ(study.status, 0) << study.err;
    const std::filesystem::path report = out.path() / "report";

    const std::vector<std::string> workers = lines(report / "cluster_workers.txt");
    ASSERT_EQ(workers.size(), 2u);
    const auto placed = readCsv(report / "raw" / "workers.csv");
    // Two modes times two bots times three shards make twelve.
    EXPECT_EQ(placed.size(), 12u) << "two modes, two bots, three shards of one game";
    for (const auto& shard : placed) {
        SCOPED_TRACE(shard.at("shard"));
        // Asks only that the worker belongs to the cluster. How the shards are divided between the
        // two is up to the scheduler, so no share is demanded.
        EXPECT_NE(std::find(workers.begin(), workers.end(), shard.at("worker")), workers.end())
            << "run by a worker of the cluster";
        // The shard's name in the table is also the name of its raw file.
        EXPECT_TRUE(std::filesystem::exists(report / "raw" / (shard.at("shard") + ".jsonl")));
    }

    const auto configurations = readCsv(report / "configurations.csv");
    ASSERT_EQ(configurations.size(), 4u);
    for (const auto& row : configurations) {
        SCOPED_TRACE(row.at("configuration") + " " + row.at("bot"));
        EXPECT_TRUE(row.at("mode") == "Relaxed" || row.at("mode") == "Expert");
        EXPECT_EQ(row.at("games"), "3");
        // The wins are taken from the row itself, so this checks the interval's arithmetic and not
        // the count of wins.
        const auto [low, high] = wilson(std::stoi(row.at("wins")), 3);
        // The tolerance leaves room for decimals rounded in the CSV.
        EXPECT_NEAR(std::stod(row.at("winLow95")), low, 1e-3);
        EXPECT_NEAR(std::stod(row.at("winHigh95")), high, 1e-3);
    }
    for (const char* file : {"index.html", "win_rate_ci.png", "moves_to_first_10.png",
                             "game_length.png", "targets.csv"})
        EXPECT_GT(std::filesystem::file_size(report / file), 0u) << file;
    // The casual bot's targets in both modes, the strong bot's not played.
    EXPECT_EQ(readCsv(report / "targets.csv").size(), 3u);
}

} // namespace
