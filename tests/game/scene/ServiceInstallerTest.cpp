/*
 * Checks that the game's services bind only when the scene holds exactly one board controller.
 * Each case builds a scene with the manager objects and one, zero or two controllers, then runs
 * the installer on a new container. With one controller the bindings are looked up and compared;
 * with another count the installer must throw an error that names it. The assets folder and the
 * number template are global, so they are set up once, before the cases.
 */
#include "game/scene/ServiceInstaller.hpp"

#include "game/board/GridController.hpp"
#include "game/board/NumberFactory.hpp"
#include "game/chain/LevelController.hpp"
#include "game/config/Configuration.hpp"
#include "game/flow/GameManager.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/templates/NumberTemplate.hpp"

#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/platform/HeadlessPlatform.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ServiceInstallerTest, BindsTheSingleInstancesAndNamesOneThatIsNotThereExactlyOnce) {
    Configuration::SetAssetsFolder(NUMCHAIN_SOURCE_DIR "/assets");
    NumberTemplate::Register(engine::TemplateRegistry::global());
    struct Case {
        const char* name;
        int gridControllers;
        const char* error; // nullptr: binds
    } cases[] = {
        {"one of each", 1, nullptr},
        {"no board", 0, "exactly one GridController, it holds 0"},
        {"two boards", 2, "exactly one GridController, it holds 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        engine::HeadlessPlatform platform(data.path().string());
        engine::Scene scene;
        scene.setPlatform(&platform);
        engine::Container container;
        scene.load([&](engine::Scene& s) {
            s.createObject("GameManager").addComponent<GameManager>();
            s.createObject("LevelController").addComponent<LevelController>();
            s.createObject("GUIManager").addComponent<GUIManager>();
            for (int i = 0; i < c.gridControllers; ++i)
                s.createObject("Board").addComponent<GridController>();
        });
        if (!c.error) {
            ServiceInstaller::InstallBindings(scene, container);
            // Compares addresses: the container must hand out the scene's own component, not a
            // second instance.
            EXPECT_EQ(&container.get<GridController>(), scene.findComponent<GridController>(true));
            EXPECT_EQ(container.get<NumberFactory>().templateName(), NumberTemplate::Name);
            continue;
        }
        try {
            ServiceInstaller::InstallBindings(scene, container);
            // Reached only when nothing was thrown; without it a silent success would pass the
            // test.
            ADD_FAILURE() << "bound without complaint";
        } catch (const std::logic_error& e) {
            // Only this part of the message is fixed, and its last digit tells the two failing
            // cases apart.
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}
