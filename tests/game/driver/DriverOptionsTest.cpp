/*
 * Checks how DriverOptions::parse turns a list of arguments into an options value, and what text
 * it leaves in the error string when it refuses one. The first test reads the parsed fields back,
 * defaults included; the second pairs each refused command line with its exact message. The lists
 * hold no program name, so their first element is already an option, and no game is started.
 */
#include "game/driver/DriverOptions.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(DriverOptionsTest, ReadsEveryOptionOfBothModes) {
    std::string error;
    const auto driver = DriverOptions::parse(
        {"--seed", "42", "--driver", "--data-dir", "/tmp/d", "--assets", "a", "--fps", "120"},
        error);
    // Guards the dereferences below: a refused line gives an empty result, and the streamed error
    // then tells why.
    ASSERT_TRUE(driver) << error;
    EXPECT_EQ(driver->mode, DriverOptions::Mode::Driver);
    EXPECT_EQ(driver->seed, 42u);
    EXPECT_EQ(driver->dataFolder, "/tmp/d");
    EXPECT_EQ(driver->assetsFolder, "a");
    EXPECT_EQ(driver->fps, 120);
    EXPECT_TRUE(driver->gameMode.empty()) << "the stored mode";

    // Only the mode and its number of games are given here, so seed 1, 60 frames per second, the
    // simple bot and no stop at a win are the defaults.
    const auto bot = DriverOptions::parse({"--autoplay", "25"}, error);
    ASSERT_TRUE(bot) << error;
    EXPECT_EQ(bot->mode, DriverOptions::Mode::Autoplay);
    EXPECT_EQ(bot->games, 25);
    EXPECT_EQ(bot->seed, 1u);
    EXPECT_EQ(bot->fps, 60);
    EXPECT_TRUE(bot->dataFolder.empty());
    EXPECT_EQ(bot->bot, DriverOptions::Bot::Simple);
    EXPECT_FALSE(bot->stopAtWin);

    const auto strong =
        DriverOptions::parse({"--autoplay", "2", "--bot", "strong", "--stop-at-win"}, error);
    ASSERT_TRUE(strong) << error;
    EXPECT_EQ(strong->bot, DriverOptions::Bot::Strong);
    EXPECT_TRUE(strong->stopAtWin);
    const auto casual = DriverOptions::parse({"--autoplay", "2", "--bot", "casual"}, error);
    ASSERT_TRUE(casual) << error;
    EXPECT_EQ(casual->bot, DriverOptions::Bot::Casual);

    // --mode names a mode of the gameplay configuration as its asset writes it.
    for (const auto& [flag, name] :
         {std::pair{"relaxed", "Relaxed"}, {"classic", "Classic"}, {"expert", "Expert"}}) {
        SCOPED_TRACE(flag);
        // The flag and the stored name differ in case: relaxed is given and Relaxed is kept, which
        // is why the refusals below include the spelling Relaxed.
        const auto moded = DriverOptions::parse({"--driver", "--mode", flag}, error);
        ASSERT_TRUE(moded) << error;
        EXPECT_EQ(moded->gameMode, name);
    }
}

TEST(DriverOptionsTest, RejectsBadCommandLinesWithAReason) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {"no mode", {"--seed", "1"}, "--driver or --autoplay GAMES is needed"},
        {"two modes",
         {"--driver", "--autoplay", "3"},
         "--driver and --autoplay exclude each other"},
        {"unknown", {"--driver", "--fast"}, "unknown option --fast"},
        {"missing value", {"--driver", "--seed"}, "--seed needs a value"},
        {"no games",
         {"--autoplay", "0"},
         "--autoplay needs a whole number from 1 to 2147483647, not \"0\""},
        {"negative seed",
         {"--driver", "--seed", "-1"},
         "--seed needs a whole number from 0 to 4294967295, not \"-1\""},
        {"unknown bot",
         {"--autoplay", "1", "--bot", "clever"},
         "--bot needs simple, casual or strong, not \"clever\""},
        {"unknown mode",
         {"--driver", "--mode", "Relaxed"},
         "--mode needs relaxed, classic or expert, not \"Relaxed\""},
        {"trailing text",
         {"--driver", "--fps", "60x"},
         "--fps needs a whole number from 1 to 10000, not \"60x\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared anew for each case, so a message left by the case before cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(DriverOptions::parse(c.args, error));
        EXPECT_EQ(error, c.error);
    }
    // The option counts at any position: here --driver stands second, behind one that selects no
    // mode.
    EXPECT_TRUE(DriverOptions::requested({"--window", "--driver"}));
    EXPECT_FALSE(DriverOptions::requested({"--screenshot", "x.png"}));
}

} // namespace
