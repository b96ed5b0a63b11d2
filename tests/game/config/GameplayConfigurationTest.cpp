#include "game/config/GameplayConfiguration.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Preferences.hpp"
#include "game/flow/PlayerProgressHelper.hpp"

#include "tests/support/ConfigurationFixture.hpp"

#include <nlohmann/json.hpp>

#include <set>

namespace {

constexpr const char* kRangeError =
    "member \"RandRange\": expected [lowest, one above the highest] "
    "with 1 <= lowest < highest <= 10";

class GameplayConfigurationTest : public ConfigurationFixture {
protected:
    // The fixture's 5 x 6 asset with one member's value replaced.
    static std::string withMember(const std::string& member, const std::string& value) {
        nlohmann::json json = nlohmann::json::parse(gameplayJson(5, 6));
        json[member] = nlohmann::json::parse(value);
        return json.dump();
    }
};

TEST_F(GameplayConfigurationTest, RandomDrawsFromTheHalfOpenRange) {
    engine::Random random;
    random.seed(7);
    GameplayConfiguration config;
    config.RandRange = {2, 9};
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(config.Random(random));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(GameplayConfigurationTest, BoardSizeAndValueRangeMustMakeABoard) {
    struct Case {
        const char* name;
        std::string json;
        const char* error;
    } cases[] = {
        {"no columns", gameplayJson(0, 6),
         "member \"GridSize\": expected 1 to 200 columns and rows"},
        // An int overflow in the board's array, and a board of gigabytes.
        {"too many columns", gameplayJson(50000, 50000),
         "member \"GridSize\": expected 1 to 200 columns and rows"},
        {"too many rows", gameplayJson(8, 201),
         "member \"GridSize\": expected 1 to 200 columns and rows"},
        {"empty range", gameplayJson(5, 6, "[3, 3]"), kRangeError},
        {"only zeros: neither won nor lost", gameplayJson(5, 6, "[0, 1]"), kRangeError},
        {"negative values", gameplayJson(5, 6, "[-5, 0]"), kRangeError},
        {"a dealt 10 wins without a move", gameplayJson(5, 6, "[1, 11]"), kRangeError},
        {"a fall that never ends", withMember("NumbersFallDownTime", "1e9"),
         "member \"NumbersFallDownTime\": expected a number from 0 to 5"},
        {"a negative drop", withMember("NewNumbersFallDownTime", "-0.1"),
         "member \"NewNumbersFallDownTime\": expected a number from 0 to 5"},
        {"a merge step beyond a float", withMember("MergeTime", "1e300"),
         "member \"MergeTime\": expected a number from 0 to 5"},
        {"a line far off its tiles", withMember("lineOffset", "[0, 0, -11]"),
         "member \"lineOffset\": expected 3 numbers from -10 to 10"},
        {"a curve key beyond a float",
         withMember("NumbersFallDown", R"({"keys": [{"time": 0, "value": 1e39}]})"),
         "member \"NumbersFallDown.keys[0].value\": expected a number"},
        {"no curve", R"({"type": "GameplayConfiguration"})", "member \"NumbersFallDown\": missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeConfiguration("Gameplay", c.json);
        Configuration::ClearCaches();
        engine::LogCapture log;
        EXPECT_EQ(GameplayConfiguration::Instance(), nullptr);
        ASSERT_EQ(log.errorLines().size(), 1u);
        EXPECT_NE(log.errorLines()[0].find(c.error), std::string::npos) << log.errorLines()[0];
    }
}

TEST_F(GameplayConfigurationTest, ValuesAtTheBoundsAreRead) {
    struct Case {
        const char* name;
        std::string json;
    } cases[] = {
        {"one tile", gameplayJson(1, 1)},
        {"the largest board", gameplayJson(200, 200)},
        {"a tall board, values 1 to 8", gameplayJson(8, 10, "[1, 9]")},
        {"values up to 9", gameplayJson(5, 6, "[1, 10]")},
        {"instant falls", withMember("NumbersFallDownTime", "0")},
        {"the slowest merge", withMember("MergeTime", "5")},
        {"the farthest line", withMember("lineOffset", "[10, -10, 10]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeConfiguration("Gameplay", c.json);
        Configuration::ClearCaches();
        engine::LogCapture log;
        EXPECT_NE(GameplayConfiguration::Instance(), nullptr);
        EXPECT_TRUE(log.errorLines().empty()) << log.errorLines().front();
    }
}

TEST_F(GameplayConfigurationTest, ClearAllGameFilesDeletesTheSaveAndThePreferences) {
    PlayerProgressHelper::SetDataFolder(folder.path());
    for (const bool fileThere : {true, false}) {
        SCOPED_TRACE(fileThere);
        if (fileThere) {
            ASSERT_TRUE(PlayerProgressHelper::SavePlayerProgress(PlayerProgress()));
        }
        engine::Preferences preferences(folder.path().string());
        preferences.setInt("volume", 3);
        preferences.setString("name", "x");
        ASSERT_TRUE(preferences.save());

        engine::LogCapture log;
        GameplayConfiguration().ClearAllGameFiles(preferences,
                                                  &PlayerProgressHelper::DeleteSaveFiles);
        EXPECT_FALSE(std::filesystem::exists(PlayerProgressHelper::SaveFilePath()));
        EXPECT_FALSE(preferences.hasKey("volume"));
        EXPECT_FALSE(engine::Preferences(folder.path().string()).hasKey("name"))
            << "the emptied store is stored";
        EXPECT_EQ(log.debugLines(), std::vector<std::string>{"All data cleared!"});
    }
}

} // namespace
