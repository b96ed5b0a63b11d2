#include "game/config/GameplayConfiguration.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Preferences.hpp"
#include "game/flow/PlayerProgressHelper.hpp"

#include "tests/support/ConfigurationFixture.hpp"

#include <set>

namespace {

using GameplayConfigurationTest = ConfigurationFixture;

TEST_F(GameplayConfigurationTest, RandomDrawsFromTheHalfOpenRange) {
    engine::Random::global().seed(7);
    GameplayConfiguration config;
    config.RandRange = {2, 9};
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(config.Random());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(GameplayConfigurationTest, BoardSizeAndValueRangeMustMakeABoard) {
    struct Case {
        const char* name;
        std::string json;
        const char* error;
    } cases[] = {
        {"no columns", gameplayJson(0, 6),
         "member \"GridSize\": expected at least 1 column and 1 row"},
        {"empty range", gameplayJson(5, 6, "[3, 3]"),
         "member \"RandRange\": expected [lowest, one above the highest] with lowest < highest"},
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
        GameplayConfiguration().ClearAllGameFiles(preferences);
        EXPECT_FALSE(std::filesystem::exists(PlayerProgressHelper::SaveFilePath()));
        EXPECT_FALSE(preferences.hasKey("volume"));
        EXPECT_FALSE(engine::Preferences(folder.path().string()).hasKey("name"))
            << "the emptied store is stored";
        EXPECT_EQ(log.debugLines(), std::vector<std::string>{"All data cleared!"});
    }
}

} // namespace
