#include "engine/platform/Preferences.hpp"

#include "tests/support/AssetFault.hpp"
#include "tests/support/ChildProcess.hpp"
#include "tests/support/StartupFaults.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// The modes of the real executable that open no window.
namespace {

TEST(HeadlessMainTest, ClearAllGameFilesDeletesTheSaveFilesAndEveryPreference) {
    struct Case {
        const char* name;
        bool saveFile;
        std::vector<std::string> more; // further arguments
        int status;
        const char* err;
    } cases[] = {
        {"save file and preferences", true, {}, 0, "[debug] All data cleared!\n"},
        {"preferences only", false, {}, 0, "[debug] All data cleared!\n"},
        {"an argument it does not take",
         true,
         {"--seed", "3"},
         2,
         "numchain: --clear-all-game-files takes only --data-dir DIR\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder data;
        // The save file, the damaged copies kept aside (as older builds and this one name them),
        // a temporary file of a cut write, and a kept copy of damaged preferences.
        const std::vector<std::string> saveFiles = {
            "krelpp", "krelpp.corrupt", "krelpp.corrupt-20260101-000000-000", "krelpp.tmp",
            "preferences.json.corrupt-20260101-000000-000"};
        if (c.saveFile)
            for (const std::string& file : saveFiles)
                data.write(file, "a record");
        engine::Preferences stored(data.path().string());
        stored.setInt("volume", 3);
        stored.setString("name", "x");
        ASSERT_TRUE(stored.save());

        std::vector<std::string> args{"--clear-all-game-files", "--data-dir", data.path().string()};
        args.insert(args.end(), c.more.begin(), c.more.end());
        const ChildProcess child = ChildProcess::run(NUMCHAIN_EXECUTABLE, args, "");
        EXPECT_EQ(child.status, c.status);
        EXPECT_EQ(child.err, c.err);
        EXPECT_EQ(child.out, "");
        const bool cleared = c.status == 0;
        for (const std::string& file : saveFiles)
            EXPECT_EQ(std::filesystem::exists(data / file), c.saveFile && !cleared) << file;
        const engine::Preferences after(data.path().string());
        EXPECT_EQ(after.hasKey("volume"), !cleared);
        EXPECT_EQ(after.hasKey("name"), !cleared);
    }
}

// The start-up faults by name, as their table holds them.
AssetFault startupFault(const std::string& name) {
    for (const AssetFault& fault : kStartupFaults)
        if (fault.name == name)
            return fault;
    throw std::invalid_argument("no start-up fault named " + name);
}

// A fault in the assets stops every mode before the first request is read: status 1, one line,
// nothing written to the data folder. Here one fault of each kind goes through the executable;
// MainSceneTest runs the whole table in process.
TEST(HeadlessMainTest, AnUnreadableConfigurationAssetStopsEveryModeWithOneLine) {
    std::vector<AssetFault> faults(std::begin(kGameplayFaults), std::end(kGameplayFaults));
    for (const char* name :
         {"tile template that builds a screen", "board too large for an int",
          "number beyond a double", "board level without a board", "sounds of another type"})
        faults.push_back(startupFault(name));
    for (const AssetFault& fault : faults) {
        for (const std::vector<std::string>& mode :
             {std::vector<std::string>{"--driver"}, std::vector<std::string>{"--autoplay", "1"}}) {
            SCOPED_TRACE(std::string(fault.name) + ", " + mode.front());
            const FaultyAssets assets(fault);
            const TempFolder data;
            std::vector<std::string> args = mode;
            args.insert(args.end(),
                        {"--assets", assets.path().string(), "--data-dir", data.path().string()});
            const ChildProcess child =
                ChildProcess::run(NUMCHAIN_EXECUTABLE, args, "{\"cmd\":\"state\"}\n");
            EXPECT_EQ(child.status, 1);
            EXPECT_EQ(child.out, "");
            EXPECT_TRUE(child.err.starts_with("[error] ")) << child.err;
            assets.expectTheOneLine(child.err);
            EXPECT_TRUE(std::filesystem::is_empty(data.path()));
        }
    }
}

// A screenshot waits for its game time on a fixed step: beyond an hour, or infinite, it would
// never be taken. The command line is refused before a window opens.
TEST(HeadlessMainTest, AScreenshotTimeBeyondItsBoundIsABadCommandLine) {
    for (const char* after : {"inf", "1e30", "3600.5", "-1"}) {
        SCOPED_TRACE(after);
        const TempFolder data;
        const ChildProcess child =
            ChildProcess::run(NUMCHAIN_EXECUTABLE,
                              {"--screenshot", (data / "shot.png"), "--after", after, "--data-dir",
                               data.path().string()},
                              "");
        EXPECT_EQ(child.status, 2);
        EXPECT_TRUE(child.err.starts_with(
            "[error] numchain: --after needs a number of seconds from 0 to 3600\n"))
            << child.err;
        EXPECT_TRUE(std::filesystem::is_empty(data.path()));
    }
}

// The driver's last reply as JSON; discarded when the output holds no whole line of JSON.
nlohmann::json lastReply(const std::string& out) {
    std::istringstream lines(out);
    std::string line, last;
    while (std::getline(lines, line))
        last = line;
    return nlohmann::json::parse(last, nullptr, false);
}

ChildProcess runDriver(const FaultyAssets& assets, const TempFolder& data,
                       const std::string& input) {
    return ChildProcess::run(
        NUMCHAIN_EXECUTABLE,
        {"--driver", "--assets", assets.path().string(), "--data-dir", data.path().string()},
        input);
}

// Faults the tutorial plays through: one error line, and the levels are played as usual (the
// first level's button, then the board level that the fault is in).
TEST(HeadlessMainTest, ATutorialFaultThatCanBePlayedLogsOneLineAndIsPlayed) {
    const AssetFault faults[] = {
        {"start point off the board", "TutorialLevels/3-Diagonal.json",
         "\"LegalStartPoint\": [0, 0]", "\"LegalStartPoint\": [-4, 0]",
         "/TutorialLevels/3-Diagonal.json: member \"LegalStartPoint\": [-4, 0] lies off the 3 x "
         "3 board; played as [0, 0]"},
        {"continue button on a board", "TutorialLevels/2-Pair.json", "\"ContinueButton\": false",
         "\"ContinueButton\": true",
         "/TutorialLevels/2-Pair.json: member \"ContinueButton\": shown on a level with a "
         "board; the button does not clear its tiles"},
        {"last level with a board", "_Configuration/Levels.json",
         ",\n    \"TutorialLevels/6-Goal\"", "",
         "/_Configuration/Levels.json: member \"AllLevels[4]\": \"TutorialLevels/5-FourFours\" "
         "has a board: its hand stays over normal play"},
        {"hand path off the board", "TutorialLevels/2-Pair.json", "\"HandDestination\": [2, 1]",
         "\"HandDestination\": [3, 1]",
         "/TutorialLevels/2-Pair.json: member \"HandPathPoints\": empty or leaves the board; no "
         "hand is shown"},
    };
    for (const AssetFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        const FaultyAssets assets(fault);
        const TempFolder data;
        const ChildProcess child = runDriver(assets, data,
                                             "{\"cmd\":\"advance\",\"seconds\":1}\n"
                                             "{\"cmd\":\"tap_button\",\"screen\":\"Tutorial\"}\n"
                                             "{\"cmd\":\"settle\"}\n{\"cmd\":\"state\"}\n");
        EXPECT_EQ(child.status, 0);
        const std::string& err = child.err;
        const std::size_t error = err.find("[error] ");
        ASSERT_NE(error, std::string::npos) << err;
        EXPECT_EQ(err.find("[error] ", error + 1), std::string::npos) << "one error line:\n" << err;
        assets.expectTheOneLine(err.substr(error, err.find('\n', error) - error));
        const nlohmann::json state = lastReply(child.out);
        ASSERT_TRUE(state.is_object()) << "no state reply:\n" << child.out;
        EXPECT_EQ(state["tutorialLevel"], "TutorialLevels/2-Pair") << state;
        EXPECT_EQ(state["board"].size(), 3u);
    }
}

} // namespace
