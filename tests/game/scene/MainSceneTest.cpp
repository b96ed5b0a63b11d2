#include "game/scene/MainScene.hpp"

#include "game/board/Number.hpp"
#include "game/chain/InputManager.hpp"
#include "game/config/Configuration.hpp"

#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/platform/HeadlessPlatform.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/TextMesh.hpp"

#include "tests/game/GameFixture.hpp"
#include "tests/support/AssetFault.hpp"
#include "tests/support/StartupFaults.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

TEST(MainSceneTest, AnUnreadableConfigurationAssetStopsStartUpWithOneLine) {
    std::vector<AssetFault> faults(std::begin(kGameplayFaults), std::end(kGameplayFaults));
    faults.insert(faults.end(), std::begin(kStartupFaults), std::end(kStartupFaults));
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
        Configuration::SetAssetsFolder(assets.path());

        engine::LogCapture log;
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
        const float face = n.transform().position().z -
                           n.meshRenderer->size().z * 0.5f * n.transform().lossyScale().z;
        EXPECT_LT(line.position(static_cast<int>(i)).z, face);
        EXPECT_LT(line.sortingOrder(), n.numberText->sortingOrder());
    }
    release();
    settle();
}
