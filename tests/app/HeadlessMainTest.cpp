#include "engine/platform/Preferences.hpp"

#include "tests/support/AssetFault.hpp"
#include "tests/support/ChildProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// The modes of the real executable that open no window.
namespace {

TEST(HeadlessMainTest, ClearAllGameFilesDeletesTheSaveFileAndEveryPreference) {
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
        if (c.saveFile)
            data.write("krelpp", "a record");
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
        EXPECT_EQ(std::filesystem::exists(data / "krelpp"), c.saveFile && !cleared);
        const engine::Preferences after(data.path().string());
        EXPECT_EQ(after.hasKey("volume"), !cleared);
        EXPECT_EQ(after.hasKey("name"), !cleared);
    }
}

TEST(HeadlessMainTest, AnUnreadableConfigurationAssetStopsEveryModeWithOneLine) {
    for (const AssetFault& fault : kGameplayFaults) {
        for (const std::vector<std::string>& mode :
             {std::vector<std::string>{"--driver"}, std::vector<std::string>{"--autoplay", "1"}}) {
            SCOPED_TRACE(std::string(fault.name) + ", " + mode.front());
            const FaultyAssets assets(fault);
            const TempFolder data;
            std::vector<std::string> args = mode;
            args.insert(args.end(),
                        {"--assets", assets.path().string(), "--data-dir", data.path().string()});
            const ChildProcess child = ChildProcess::run(NUMCHAIN_EXECUTABLE, args, "quit\n");
            EXPECT_EQ(child.status, 1);
            EXPECT_EQ(child.out, "");
            EXPECT_TRUE(child.err.starts_with("[error] ")) << child.err;
            assets.expectTheOneLine(child.err);
        }
    }
}

} // namespace
