/*
 * Starts the game from prepared asset folders and checks the result. Damaged assets must stop
 * start-up with a single error line, an empty scene and no save file, while extreme but valid
 * settings must still give a full, settled board. Those two tests build their own scene or
 * headless game, and each points the shared assets folder back to the source tree at its end. The
 * last test plays on the fixture's running game instead and compares the depth and drawing order
 * of the chain line with those of the tiles.
 */
#include "game/scene/MainScene.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/chain/InputManager.hpp"
#include "game/config/Configuration.hpp"
#include "game/driver/HeadlessGame.hpp"

#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/platform/HeadlessPlatform.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/TextMesh.hpp"

#include "tests/game/GameFixture.hpp"
#include "tests/support/AssetFault.hpp"
#include "tests/support/GameplayAssets.hpp"
#include "tests/support/StartupFaults.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

TEST(MainSceneTest, AnUnreadableConfigurationAssetStopsStartUpWithOneLine) {
    std::vector<AssetFault> faults(std::begin(kGameplayFaults), std::end(kGameplayFaults));
    faults.insert(faults.end(), std::begin(kStartupFaults), std::end(kStartupFaults));
    // Each fault names a file, the text to find in it, its replacement and the line expected in
    // the log; null texts stand for a file that is missing.
    faults.insert(
        faults.end(),
        {
            {"another type", "_Configuration/GUI.json", "\"GUIConfiguration\"",
             "\"GuiConfiguration\"",
             "/_Configuration/GUI.json: member \"type\": expected \"GUIConfiguration\""},
            // The level's line says what to fix; the list that names it adds no second line.
            {"broken tutorial level", "TutorialLevels/2-Pair.json", "\"MergeNumbers\": true",
             "\"MergeNumbers\": 1",
             "/TutorialLevels/2-Pair.json: member \"MergeNumbers\": expected true or false"},
            {"missing tutorial level", "TutorialLevels/2-Pair.json", nullptr, nullptr,
             "/_Configuration/Levels.json: member \"AllLevels[1]\": \"TutorialLevels/2-Pair\" "
             "could not be loaded"},
            // A template name nobody registered would otherwise only fail at its first use.
            {"unknown hand template", "_Configuration/Assets.json", "\"TutorialHand\"",
             "\"TutorialHnd\"",
             "/_Configuration/Assets.json: member \"HandPrefab\": no template named "
             "\"TutorialHnd\""},
            {"unknown screen template", "_Configuration/GUI.json", "\"TutorialScreen\"",
             "\"TutorialScren\"",
             "/_Configuration/GUI.json: member \"AllGUIScreens[3].Template\": no template "
             "named \"TutorialScren\""},
        });
    for (const AssetFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        const FaultyAssets assets(fault);
        const TempFolder data;
        // The folder is a static setting, so it has to point at the damaged copy before the scene
        // loads.
        Configuration::SetAssetsFolder(assets.path());

        engine::LogCapture log;
        // Locals go in reverse order: container and scene are destroyed before the platform that
        // the scene points to.
        engine::HeadlessPlatform platform(data.path().string());
        engine::Scene scene;
        scene.setPlatform(&platform);
        engine::Container container;
        EXPECT_FALSE(loadMainScene(scene, container));
        ASSERT_EQ(log.errorLines().size(), 1u);
        assets.expectTheOneLine(log.errorLines().front());
        EXPECT_EQ(scene.rootCount(), 0u);
        EXPECT_TRUE(std::filesystem::is_empty(data.path())) << "no save file is written";
    }
    Configuration::SetAssetsFolder(NUMCHAIN_SOURCE_DIR "/assets");
}

// The game plays at the ends of the configuration's bounds: it deals the board, settles, and
// the board holds values of the range only.
TEST(MainSceneTest, TheGameSettlesAtTheBoundsOfItsConfiguration) {
    struct Case {
        const char* name;
        nlohmann::json members;
    } cases[] = {
        {"one tile, only 1s", GameplayAssets::modes(1, 1, 1, 1)},
        {"8 x 10, values 1 to 8", GameplayAssets::modes(8, 10, 1, 8)},
        {"values up to 9", GameplayAssets::modes(7, 8, 1, 9)},
        {"instant animations",
         {{"NumbersFallDownTime", 0}, {"NewNumbersFallDownTime", 0}, {"MergeTime", 0}}},
        {"the slowest animations",
         {{"NumbersFallDownTime", 5}, {"NewNumbersFallDownTime", 5}, {"MergeTime", 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameplayAssets assets(c.members);
        const TempFolder data;
        // Normal play from the start.
        assets.write("_Configuration/Levels.json",
                     R"({"type": "LevelsConfiguration", "AllLevels": []})");

        HeadlessGame::Settings settings;
        // A new folder for each case, so no board or mode saved by the previous one is restored.
        settings.dataFolder = data.path().string();
        settings.assetsFolder = assets.path();
        settings.recording.echoLog = false;
        HeadlessGame game(settings);
        ASSERT_TRUE(game.loaded());
        // The limit must exceed the slowest case: its three times of 5 add up to 15 even when run
        // one after another, well under 60.
        EXPECT_TRUE(game.runUntil([&] { return game.settled(); }, 60.0));
        const auto& numbers = game.grid().Numbers();
        // With no mode stored the game is Classic's.
        const nlohmann::json& gameplay = assets.gameplay()["Modes"][1];
        // Guards the index above: if the modes were reordered, the test stops here rather than
        // measuring the board against another mode.
        ASSERT_EQ(gameplay["Name"], "Classic");
        EXPECT_EQ(numbers.width(), gameplay["GridSize"][0]);
        EXPECT_EQ(numbers.height(), gameplay["GridSize"][1]);
        for (int x = 0; x < numbers.width(); ++x)
            for (int y = 0; y < numbers.height(); ++y) {
                ASSERT_NE(numbers(x, y), nullptr);
                EXPECT_GE(numbers(x, y)->Value(), gameplay["RandRange"][0]);
                // The upper end of RandRange is exclusive: a board of only 1s passes with the
                // range 1 to 2, as 1 < 2.
                EXPECT_LT(numbers(x, y)->Value(), gameplay["RandRange"][1]);
            }
        EXPECT_TRUE(game.takeLog().error.empty());
        game.quit();
    }
    Configuration::SetAssetsFolder(NUMCHAIN_SOURCE_DIR "/assets");
}

// A suite of its own, because GoogleTest does not let TEST and TEST_F share a suite name.
class MainSceneChainLineTest : public GameFixture {};

// Chain tiles rise towards the camera; a line behind their faces shows only in the gaps between
// them, as short stubs without its round joints.
TEST_F(MainSceneChainLineTest, TheChainLineLiesOverTheRaisedTilesAndUnderTheirNumbers) {
    settle();
    Rows rows = quietBoard(11);
    const std::vector<glm::ivec2> chain{{0, 0}, {1, 0}, {2, 1}};
    for (glm::ivec2 cell : chain)
        put(rows, cell, 3);
    setBoard(rows);
    press(chain[0]);
    moveTo(chain[1]);
    moveTo(chain[2]);
    advance(0.5); // the tiles have risen

    const engine::LineRenderer& line = *input().lineRenderer;
    ASSERT_TRUE(line.enabled());
    ASSERT_EQ(line.positionCount(), static_cast<int>(chain.size()));
    for (std::size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE(i);
        const Number& n = *tile(chain[i]);
        // Smaller z is nearer the camera, so the front face is the centre minus half the scaled
        // depth: a centre at z = -1, a depth of 0.4 and a scale of 1.5 give -1 - 0.3 = -1.3, and
        // the line's z must be less than that.
        const float face = n.transform().position().z -
                           n.meshRenderer->size().z * 0.5f * n.transform().lossyScale().z;
        EXPECT_LT(line.position(static_cast<int>(i)).z, face);
        // Depth alone would put the line over the digits too; their higher sorting order draws
        // them on top of it.
        EXPECT_LT(line.sortingOrder(), n.numberText->sortingOrder());
    }
    release();
    settle();
}
