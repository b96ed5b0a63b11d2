/*
 * Opens the example screen twice through its controller in a running game. The first is closed by
 * its own button and followed until its object is destroyed; the second is taken away by the
 * controller and must leave the open screens at once.
 */
#include "game/screens/ExampleGUIScreen.hpp"

#include "game/screens/ExampleController.hpp"

#include "engine/core/Scene.hpp"

#include "tests/game/GameFixture.hpp"
#include "tests/game/screens/GameScreens.hpp"

namespace {

class ExampleGUIScreenTest : public GameFixture {};

TEST_F(ExampleGUIScreenTest, TheControllerOpensItAndItsCloseButtonTakesItAway) {
    settle();
    // Added while the game runs: injected like any screen behaviour.
    auto& controller = scene().createObject("Example").addComponent<ExampleController>();
    const GameScreens screens(scene());
    controller.ShowExampleGUI();
    GUIScreen* screen = screens.open(GUIScreenType::Example);
    ASSERT_NE(screen, nullptr);
    advance(0.5);

    // The id is taken while the screen lives, because the pointer must not be used once the object
    // is destroyed.
    const auto id = screen->object().id();
    tap(GameScreens::centre(*screen, "CloseButton"));
    EXPECT_EQ(screens.open(GUIScreenType::Example), nullptr);
    advance(0.5);
    EXPECT_FALSE(scene().isAlive(id));

    controller.ShowExampleGUI();
    controller.RemoveExampleGUI();
    EXPECT_EQ(screens.open(GUIScreenType::Example), nullptr);
}

} // namespace
