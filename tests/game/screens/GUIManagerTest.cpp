/*
 * Checks how the manager hands out, lists and closes screens, using small templates in a test
 * scene. The tests ask for a screen by type, let time run through its fades, and compare the
 * returned pointer, the list of open screens and the recorded open and close events. A screen
 * removed through the manager leaves the list at once, but its object lives until the fade-out
 * ends. One that closes itself stays listed until it is destroyed.
 */
#include "game/screens/GUIManager.hpp"

#include "tests/game/screens/ScreenTestScene.hpp"

#include "engine/platform/Log.hpp"

#include <gtest/gtest.h>

namespace {

class GUIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.addTemplate("ManagerTest.Win", GUIScreenType::GameoverWin);
        s.addTemplate("ManagerTest.Gameplay", GUIScreenType::Gameplay);
        // Shares its type with the first template and is added after it, so that a wrong choice
        // shows in the object's name and in the events.
        s.addTemplate("ManagerTest.SecondWin", GUIScreenType::GameoverWin);
    }

    ScreenTestScene s;
};

TEST_F(GUIManagerTest, SameTypeTwiceReturnsTheOpenScreenWithoutSetupOrFade) {
    GUIScreen* first = s.manager->GetGUIScreen(GUIScreenType::GameoverWin, true, true);
    ASSERT_NE(first, nullptr);
    // The first of two templates of one type is the one used.
    EXPECT_EQ(first->object().name(), "ManagerTest.Win");
    // Stops partway through the fade-in, where a repeated setup or a restarted fade would change
    // the alpha.
    s.advance(0.1f);
    const float alphaMidFade = ScreenTestScene::group(*first).alpha();

    for (const bool again : {true, false}) {
        SCOPED_TRACE(again);
        EXPECT_EQ(s.manager->GetGUIScreen(GUIScreenType::GameoverWin, again, again), first);
    }
    EXPECT_EQ(ScreenTestScene::group(*first).alpha(), alphaMidFade); // no second setup to 0
    s.advance(0.5f);
    // One pair of events for three requests: the repeated ones opened nothing.
    EXPECT_EQ(s.events,
              (std::vector<std::string>{"ManagerTest.Win.PreOpen", "ManagerTest.Win.PostOpen"}));
    EXPECT_EQ(s.manager->AllOpenedUIScreens, std::vector<GUIScreen*>{first});
}

TEST_F(GUIManagerTest, ATypeStillFadingOutIsCreatedAnew) {
    GUIScreen* old = s.manager->GetGUIScreen(GUIScreenType::Gameplay, true, true);
    s.advance(0.5f);
    // Taken now, because the old object is gone by the end of the test and its pointer can then no
    // longer be used.
    const auto oldId = old->object().id();
    s.manager->RemoveGUIScreen(GUIScreenType::Gameplay);
    EXPECT_TRUE(s.manager->AllOpenedUIScreens.empty()); // off the list as its fade-out starts
    s.advance(0.1f);

    GUIScreen* fresh = s.manager->GetGUIScreen(GUIScreenType::Gameplay, true, true);
    EXPECT_NE(fresh, old);
    // For a short time two screens of one type exist, but only the new one is listed.
    EXPECT_TRUE(s.scene.isAlive(oldId));
    EXPECT_EQ(s.manager->AllOpenedUIScreens, std::vector<GUIScreen*>{fresh});
    // This makes 0.4 seconds since the removal, enough for the old screen to be destroyed, and 0.3
    // seconds for the new one to fade in fully. The old fade-out must not touch the new screen.
    s.advance(0.3f);
    EXPECT_FALSE(s.scene.isAlive(oldId));
    EXPECT_EQ(ScreenTestScene::group(*fresh).alpha(), 1.0f);
}

TEST_F(GUIManagerTest, AMissingTemplateLogsItsTypeAndChangesNothing) {
    // Reshuffle is a named type without a template in this scene, so the line shows its name. 42
    // is no named type and is logged as a number.
    struct Case {
        GUIScreenType type;
        const char* line;
    } cases[] = {
        {GUIScreenType::Reshuffle, "No GUIScreen prefab with _panelType: Reshuffle"},
        {static_cast<GUIScreenType>(42), "No GUIScreen prefab with _panelType: 42"},
    };
    // An open screen and the number of root objects record the state before, so that a failed
    // request that adds or drops anything is noticed.
    GUIScreen* open = s.manager->GetGUIScreen(GUIScreenType::Gameplay, true, true);
    const std::size_t roots = s.scene.rootCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine::LogCapture log;
        EXPECT_EQ(s.manager->GetGUIScreen(c.type, true, true), nullptr);
        EXPECT_EQ(log.errorLines(), std::vector<std::string>{c.line});
        EXPECT_EQ(s.manager->AllOpenedUIScreens, std::vector<GUIScreen*>{open});
        EXPECT_EQ(s.scene.rootCount(), roots);
    }
}

TEST_F(GUIManagerTest, RemoveClosesOnlyTheFirstScreenOfTheType) {
    GUIScreen* gameplay = s.manager->GetGUIScreen(GUIScreenType::Gameplay, true, true);
    GUIScreen* win = s.manager->GetGUIScreen(GUIScreenType::GameoverWin, true, true);
    s.advance(0.5f);
    // Drops the events from opening, so that only those from closing are compared below.
    s.events.clear();

    s.manager->RemoveGUIScreen(GUIScreenType::Tutorial); // not listed: nothing happens
    s.manager->RemoveGUIScreen(GUIScreenType::GameoverWin);
    EXPECT_EQ(s.manager->AllOpenedUIScreens, std::vector<GUIScreen*>{gameplay});
    // Input to the screen is cut as soon as it starts to close, not when its fade-out ends.
    EXPECT_FALSE(ScreenTestScene::group(*win).interactable());
    s.advance(0.5f);
    EXPECT_EQ(s.events,
              (std::vector<std::string>{"ManagerTest.Win.PreClose", "ManagerTest.Win.PostClose"}));
    EXPECT_EQ(ScreenTestScene::group(*gameplay).alpha(), 1.0f);
}

TEST_F(GUIManagerTest, WithoutAutoSetupAndOpenTheScreenIsOnlyCreatedAndListed) {
    GUIScreen* screen = s.manager->GetGUIScreen(GUIScreenType::Gameplay, false, false);
    ASSERT_NE(screen, nullptr);
    // Time for an opening that should not happen: a fade or an event that starts late would show
    // in the checks below.
    s.advance(0.5f);
    EXPECT_EQ(ScreenTestScene::group(*screen).alpha(), 1.0f); // as the template left it
    EXPECT_TRUE(s.events.empty());
    EXPECT_EQ(s.manager->AllOpenedUIScreens, std::vector<GUIScreen*>{screen});
}

// A template's own button may close its screen without the manager: the screen stays listed
// while it fades out, and leaves the list when it is destroyed, so that no stale screen is
// handed out and the next request makes a new one.
TEST_F(GUIManagerTest, AScreenClosedWithoutTheManagerLeavesTheListWhenItIsDestroyed) {
    GUIScreen* gameplay = s.manager->GetGUIScreen(GUIScreenType::Gameplay, true, true);
    GUIScreen* win = s.manager->GetGUIScreen(GUIScreenType::GameoverWin, true, true);
    s.advance(0.5f);
    const auto winId = win->object().id();
    win->ClosePopup();
    EXPECT_EQ(s.manager->AllOpenedUIScreens, (std::vector<GUIScreen*>{gameplay, win}));
    EXPECT_EQ(s.manager->GetGUIScreen(GUIScreenType::GameoverWin, true, true), win);

    s.advance(0.5f);
    ASSERT_FALSE(s.scene.isAlive(winId));
    EXPECT_EQ(s.manager->AllOpenedUIScreens, std::vector<GUIScreen*>{gameplay});
    // The new screen is checked by its id and not against the old pointer, since a new object may
    // get the address of the destroyed one.
    GUIScreen* fresh = s.manager->GetGUIScreen(GUIScreenType::GameoverWin, true, true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(s.scene.isAlive(fresh->object().id()));
    EXPECT_EQ(s.manager->AllOpenedUIScreens, (std::vector<GUIScreen*>{gameplay, fresh}));
}

} // namespace
