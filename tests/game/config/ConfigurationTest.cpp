/*
 * Covers how configurations are found, cached and reported when they cannot be read, and then
 * loads the game's real assets. Instance() and Load share one cached object per type, which stays
 * until ClearCaches or until the setter replaces it. A type with no asset is looked for again on
 * the next read, while an asset that fails to parse is reported once. Most of the tests work on
 * files in the fixture's folder; the last one points the shared assets folder at the source tree
 * and has to set it back.
 */
#include "game/config/Configuration.hpp"
#include "engine/platform/Log.hpp"
#include "game/board/GridController.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/config/AudioConfiguration.hpp"
#include "game/config/EditorConfiguration.hpp"
#include "game/config/GUIConfiguration.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/config/LevelsConfiguration.hpp"
#include "game/config/TutorialLevelSO.hpp"
#include "game/driver/CellBound.hpp"

#include "tests/support/ConfigurationFixture.hpp"

#include <set>
#include <tuple>

namespace {

using ConfigurationTest = ConfigurationFixture;

// B is written first but A is the one loaded, so the order of listing counts and not the order of
// writing.
TEST_F(ConfigurationTest, TheFirstListedAssetIsKeptUntilTheCachesAreCleared) {
    writeConfiguration("B", gameplayJson(7, 8));
    writeConfiguration("A", gameplayJson(3, 4));
    const GameplayConfiguration* first = GameplayConfiguration::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Mode(GameMode::Classic).GridSize, glm::ivec2(3, 4));

    // A second read does not load again: the changed file is not seen.
    writeConfiguration("A", gameplayJson(5, 5));
    // With A gone only B is left to find, so the 7 x 8 board after the clearing shows that the
    // folder really was read again.
    std::filesystem::remove(folder.path() / "_Configuration/A.json");
    EXPECT_EQ(GameplayConfiguration::Instance(), first);
    EXPECT_EQ(Configuration::Load<GameplayConfiguration>(), first);

    Configuration::ClearCaches();
    ASSERT_NE(GameplayConfiguration::Instance(), nullptr);
    EXPECT_EQ(GameplayConfiguration::Instance()->Mode(GameMode::Classic).GridSize,
              glm::ivec2(7, 8));
}

TEST_F(ConfigurationTest, AMissingAssetIsLookedForAgainOnTheNextRead) {
    EXPECT_EQ(GameplayConfiguration::Instance(), nullptr);
    writeConfiguration("Gameplay", gameplayJson(5, 6));
    ASSERT_NE(GameplayConfiguration::Instance(), nullptr);
    // An absent asset is no error: the first read gave null and left nothing in the list.
    EXPECT_TRUE(Configuration::Database().errors().empty());
}

TEST_F(ConfigurationTest, TheSetterReplacesTheCacheUntilItIsCleared) {
    writeConfiguration("Gameplay", gameplayJson(5, 6));
    GameplayConfiguration mine;
    GameplayConfiguration::Instance(&mine);
    EXPECT_EQ(GameplayConfiguration::Instance(), &mine);
    // The cache holds the address of a local object here, so it has to be cleared before that
    // object goes out of scope.
    Configuration::ClearCaches();
    EXPECT_NE(GameplayConfiguration::Instance(), &mine);
}

// Null has two causes here: TutorialLevelSO has an asset but is no configuration, and
// AudioConfiguration is a configuration with no asset written.
TEST_F(ConfigurationTest, LoadByTypeNameAnswersOnlyForConfigurations) {
    writeConfiguration("Gameplay", gameplayJson(5, 6));
    writeConfiguration("Level", R"({"type": "TutorialLevelSO"})");
    EXPECT_EQ(Configuration::Load("GameplayConfiguration"), GameplayConfiguration::Instance());
    EXPECT_EQ(Configuration::Load("TutorialLevelSO"), nullptr);
    EXPECT_EQ(Configuration::Load("AudioConfiguration"), nullptr);
}

// The path is the class name with its "Configuration" ending cut off, under the _Configuration
// folder: GUIConfiguration becomes "_Configuration/GUI". The request is already done when it is
// returned, and its asset is the same cached object that Instance() gives, or null when there is
// none.
TEST_F(ConfigurationTest, LoadAsyncUsesTheClassNameWithoutConfiguration) {
    writeConfiguration("GUI", R"({"type": "GUIConfiguration"})");
    writeConfiguration("Gameplay", gameplayJson(5, 6));
    const engine::AssetRequest gui = Configuration::LoadAsync<GUIConfiguration>();
    EXPECT_TRUE(gui.isDone());
    EXPECT_EQ(gui.path, "_Configuration/GUI");
    EXPECT_EQ(gui.asset, GUIConfiguration::Instance());
    EXPECT_EQ(Configuration::LoadAsync<GameplayConfiguration>().path, "_Configuration/Gameplay");
    EXPECT_EQ(Configuration::LoadAsync<LevelsConfiguration>().asset, nullptr);
}

TEST_F(ConfigurationTest, AnUnreadableAssetGivesOneLineNamingFileAndMember) {
    std::string json = gameplayJson(5, 6);
    // This relies on the fixture writing the grid size exactly as "[5, 6]"; with other spacing
    // find would return npos and replace would throw.
    json.replace(json.find("[5, 6]"), 6, "[5]");
    writeConfiguration("Gameplay", json);
    engine::LogCapture log;
    EXPECT_EQ(GameplayConfiguration::Instance(), nullptr);
    // The second read must return null without logging again, so the failure itself is remembered
    // until the caches are cleared.
    EXPECT_EQ(GameplayConfiguration::Instance(), nullptr);
    // generic_string puts forward slashes in the expected path on every platform.
    const std::string line = (folder.path() / "_Configuration/Gameplay.json").generic_string() +
                             ": member \"Modes[0].GridSize\": expected an array of 2 integers";
    EXPECT_EQ(log.errorLines(), std::vector<std::string>{line});
    EXPECT_EQ(Configuration::Database().errors(), std::vector<std::string>{line});
}

// This is a plain TEST without the fixture, so it reads the real files and has to choose the
// assets folder itself.
TEST(ConfigurationAssetsTest, TheGamesOwnAssetsLoadCompletely) {
    Configuration::SetAssetsFolder(NUMCHAIN_SOURCE_DIR "/assets");
    const auto* assets = AssetsConfiguration::Instance();
    const auto* gameplay = GameplayConfiguration::Instance();
    const auto* gui = GUIConfiguration::Instance();
    const auto* levels = LevelsConfiguration::Instance();
    EXPECT_NE(AudioConfiguration::instance(), nullptr);
    EXPECT_NE(EditorConfiguration::Instance(), nullptr);
    // Checked after all six configurations have been asked for, because errors are gathered as the
    // assets are read.
    EXPECT_TRUE(Configuration::Database().errors().empty());
    ASSERT_TRUE(assets && gameplay && gui && levels);

    EXPECT_EQ(assets->NumberPrefab, "NumberTile");
    EXPECT_EQ(assets->HandPrefab, "TutorialHand");
    std::set<std::tuple<float, float, float>> colours;
    // These twelve values reach eleven materials: -1 gives the one for negatives, 1 to 9 one each,
    // and 0 and 10 share Number10. Two materials of equal colour would make the set smaller than
    // 11.
    for (int value = -1; value <= 10; ++value) {
        const glm::vec4 c = assets->GetApropirateColor(value).color;
        colours.insert({c.r, c.g, c.b});
        EXPECT_EQ(c.a, 1.0f);
    }
    EXPECT_EQ(colours.size(), 11u) << "every value's colour differs from the others";

    std::vector<std::string> names;
    for (const GameMode& mode : gameplay->Modes) {
        SCOPED_TRACE(mode.Name);
        names.push_back(mode.Name);
        const glm::ivec2 size = mode.GridSize;
        // RandRange.y is one above the highest value dealt, hence the - 1: Classic's range of 4 to
        // 8 deals at most a 7. Its board has 7 * 8 = 56 cells to compare with the bound.
        EXPECT_GE(size.x * size.y,
                  CellBound::cellsFor(GridController::WinningValue, mode.RandRange.y - 1))
            << "a 10 can be made on the mode's board";
    }
    // The vector comparison fixes the order of the modes as well as their names.
    EXPECT_EQ(names, (std::vector<std::string>{"Relaxed", "Classic", "Expert"}));
    EXPECT_FALSE(gameplay->Mode("Expert").Undo) << "no move is taken back in Expert";
    EXPECT_FALSE(gameplay->Mode("Expert").Hints);
    EXPECT_TRUE(gameplay->Mode("Relaxed").Undo && gameplay->Mode("Relaxed").Hints);
    // A game stored before the modes came goes on as it was dealt.
    EXPECT_EQ(gameplay->Mode(GameMode::Classic).GridSize, glm::ivec2(7, 8));
    EXPECT_EQ(gameplay->Mode(GameMode::Classic).RandRange, glm::ivec2(4, 8));
    // Only the ends are fixed, at 0 for the start and 1 for the finish; the shape between them can
    // be tuned freely.
    for (const auto* curve : {&gameplay->NumbersFallDown, &gameplay->NewNumbersFallDown}) {
        EXPECT_FLOAT_EQ(curve->evaluate(0.0f), 0.0f);
        EXPECT_FLOAT_EQ(curve->evaluate(1.0f), 1.0f);
    }

    struct Screen {
        GUIScreenType type;
        const char* name;
    } screens[] = {{GUIScreenType::Gameplay, "GameplayScreen"},
                   {GUIScreenType::GameoverWin, "WinScreen"},
                   {GUIScreenType::GameoverLose, "LoseScreen"},
                   {GUIScreenType::Tutorial, "TutorialScreen"},
                   {GUIScreenType::Example, "ExampleScreen"}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        // ASSERT rather than EXPECT, since the next line dereferences the screen.
        ASSERT_NE(gui->GetGUIScreen(s.type), nullptr);
        EXPECT_EQ(gui->GetGUIScreen(s.type)->Template, s.name);
    }
    // The tutorial's own content is checked with the tutorial; here only that it loads.
    EXPECT_FALSE(levels->AllLevels.empty());
    for (const TutorialLevelSO* level : levels->AllLevels)
        EXPECT_NE(level, nullptr);
    // The folder is set through a static call and outlives this test, so it is put back for
    // whatever runs next in the same process.
    Configuration::SetAssetsFolder("assets");
}

} // namespace
