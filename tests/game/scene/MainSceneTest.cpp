#include "game/scene/MainScene.hpp"

#include "game/config/Configuration.hpp"

#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/platform/HeadlessPlatform.hpp"
#include "engine/platform/Log.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

TEST(MainSceneTest, AnUnreadableConfigurationAssetStopsStartUpWithOneLine) {
    namespace fs = std::filesystem;
    TempFolder assets;
    TempFolder data;
    const fs::path source = fs::path(NUMCHAIN_SOURCE_DIR) / "assets" / "_Configuration";
    fs::create_directories(assets.path() / "_Configuration");
    for (const auto& file : fs::directory_iterator(source))
        fs::copy_file(file.path(), assets.path() / "_Configuration" / file.path().filename());
    assets.write("_Configuration/Gameplay.json",
                 R"({"type": "GameplayConfiguration", "GridSize": "five by six"})");
    Configuration::SetAssetsFolder(assets.path());

    engine::LogCapture log;
    engine::HeadlessPlatform platform(data.path().string());
    engine::Scene scene;
    scene.setPlatform(&platform);
    engine::Container container;
    EXPECT_FALSE(loadMainScene(scene, container));
    ASSERT_EQ(log.errorLines().size(), 1u);
    EXPECT_NE(log.errorLines().front().find("Gameplay"), std::string::npos)
        << log.errorLines().front();
    EXPECT_EQ(scene.rootCount(), 0u);
    Configuration::SetAssetsFolder(NUMCHAIN_SOURCE_DIR "/assets");
}
