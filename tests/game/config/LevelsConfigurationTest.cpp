/*
 * Checks which tutorial level belongs to a player's progress, and how the list of levels is loaded
 * from asset paths. The first test builds the list by hand; the others load it from files.
 */
#include "game/config/LevelsConfiguration.hpp"
#include "game/config/TutorialLevelSO.hpp"

#include "tests/support/ConfigurationFixture.hpp"

namespace {

using LevelsConfigurationTest = ConfigurationFixture;

TEST_F(LevelsConfigurationTest, LevelsBeforeTheStartArePlayedOnceTheRestRepeat) {
    TutorialLevelSO levels[5];
    LevelsConfiguration config;
    for (auto& level : levels)
        config.AllLevels.push_back(&level);
    config.LevelRepeatStartIndex = 2;
    // With five levels and a repeat start of 2, levels 2, 3 and 4 form the loop. Progress 5 is the
    // first past the end and gives 2 + (5 - 2) % 3 = 2; progress 7 gives 2 + 5 % 3 = 4.
    const int expected[] = {0, 1, 2, 3, 4, 2, 3, 4, 2, 3, 4, 2};
    for (int progress = 0; progress < static_cast<int>(std::size(expected)); ++progress) {
        SCOPED_TRACE(progress);
        EXPECT_EQ(config.GetReapitingLevel(progress), &levels[expected[progress]]);
    }
}

TEST_F(LevelsConfigurationTest, LevelsAreTutorialLevelAssetsNamedByPathInOrder) {
    folder.write("TutorialLevels/A.json",
                 R"({"type": "TutorialLevelSO", "Description": "a", "ContinueButton": true})");
    folder.write("TutorialLevels/B.json",
                 R"({"type": "TutorialLevelSO", "Description": "b", "ContinueButton": true})");
    // B is listed before A, so a list sorted by path would fail the checks below.
    writeConfiguration("Levels", R"({"type": "LevelsConfiguration",
        "AllLevels": ["TutorialLevels/B", "TutorialLevels/A"], "LevelRepeatStartIndex": 1})");
    const LevelsConfiguration* levels = LevelsConfiguration::Instance();
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->AllLevels.size(), 2u);
    EXPECT_EQ(levels->AllLevels[0]->Description, "b");
    EXPECT_EQ(levels->AllLevels[1]->Description, "a");
    EXPECT_EQ(levels->LevelRepeatStartIndex, 1);
}

TEST_F(LevelsConfigurationTest, ALevelThatCannotBeLoadedFailsTheList) {
    writeConfiguration("Levels", R"({"type": "LevelsConfiguration",
        "AllLevels": ["TutorialLevels/Gone"]})");
    // A level that cannot be loaded is not skipped or left as a null entry: the whole
    // configuration is refused, and the error names the entry and its path.
    EXPECT_EQ(LevelsConfiguration::Instance(), nullptr);
    expectTheOneErrorContains(
        "member \"AllLevels[0]\": \"TutorialLevels/Gone\" could not be loaded");
}

} // namespace
