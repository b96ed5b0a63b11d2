/*
 * Drives popup screens through setup, opening, fading and closing, and checks the canvas group,
 * the broadcast events and the input locks at chosen moments. A template goes into the
 * ScreenTestScene first, then the manager's GetGUIScreen turns it into a screen, and advance moves
 * time. Events and locks are logged in the order they arrive, so comparing a whole log also proves
 * that nothing else was sent.
 */
#include "game/screens/GUIScreen.hpp"

#include "tests/game/screens/ScreenTestScene.hpp"

#include <gtest/gtest.h>

namespace {

class GUIScreenTest : public ::testing::Test {
protected:
    // Returns a screen that is set up but not opened: the second argument of GetGUIScreen asks for
    // the setup, the third for the opening. The template must be registered before that call, and
    // the values the callback assigns are in place by the time setup uses them.
    GUIScreen& make(std::function<void(GUIScreen&)> setup = {}) {
        s.addTemplate("ScreenTest.Popup", GUIScreenType::GameoverWin, std::move(setup));
        return *s.manager->GetGUIScreen(GUIScreenType::GameoverWin, true, false);
    }

    ScreenTestScene s;
};

TEST_F(GUIScreenTest, SetupHidesTheScreenAndGivesItsCanvasTheSortOrder) {
    GUIScreen& screen = make([](GUIScreen& sc) { sc.SortOrder = 250; });
    const engine::CanvasGroup& group = ScreenTestScene::group(screen);
    EXPECT_EQ(group.alpha(), 0.0f);
    EXPECT_FALSE(group.interactable());
    EXPECT_FALSE(group.blocksRaycasts());
    EXPECT_EQ(screen.object().getComponent<engine::Canvas>()->sortingOrder(), 250);
    EXPECT_TRUE(s.events.empty());
}

TEST_F(GUIScreenTest, OpenAndCloseWithInputLockRunTheSequencesInOrder) {
    GUIScreen& screen = make([](GUIScreen& sc) {
        sc.LockInputWhileOpen = true;
        sc.ShowAnimTime = 0.5f;
    });
    const engine::CanvasGroup& group = ScreenTestScene::group(screen);
    screen.OpenPopup();
    // PreOpen and the lock come from within OpenPopup itself, before any frame has run, and taps
    // are accepted while the fade is still going.
    EXPECT_EQ(s.events, std::vector<std::string>{"ScreenTest.Popup.PreOpen"});
    EXPECT_EQ(s.locks, std::vector<bool>{true});
    EXPECT_TRUE(group.interactable() && group.blocksRaycasts());
    EXPECT_TRUE(screen.isFading());

    s.advance(0.25f);
    EXPECT_GT(group.alpha(), 0.0f);
    EXPECT_LT(group.alpha(), 1.0f);
    EXPECT_EQ(s.events.size(), 1u); // PostOpen waits for the end of the fade
    s.advance(0.26f);
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_EQ(s.events.back(), "ScreenTest.Popup.PostOpen");
    EXPECT_FALSE(screen.isFading());

    // The id is copied now because the screen's object is destroyed once it has closed, which
    // leaves the reference dangling.
    const auto id = screen.object().id();
    screen.ClosePopup();
    EXPECT_FALSE(group.interactable() || group.blocksRaycasts()); // no taps from now on
    // The fade out ends between 0.29 s and 0.34 s, sooner than the 0.5 s fade in, and the unlock
    // waits for it.
    s.advance(0.29f);
    EXPECT_EQ(s.locks, std::vector<bool>{true}); // board input stays locked while fading out
    s.advance(0.05f);
    EXPECT_EQ(s.events, (std::vector<std::string>{
                            "ScreenTest.Popup.PreOpen", "ScreenTest.Popup.PostOpen",
                            "ScreenTest.Popup.PreClose", "ScreenTest.Popup.PostClose"}));
    EXPECT_EQ(s.locks, (std::vector<bool>{true, false}));
    EXPECT_FALSE(s.scene.isAlive(id));
}

TEST_F(GUIScreenTest, ANonInteractableScreenFadesInButNeverTakesTaps) {
    GUIScreen& screen = make([](GUIScreen& sc) { sc.ScreenIsInteractable = false; });
    screen.OpenPopup();
    s.advance(0.5f);
    const engine::CanvasGroup& group = ScreenTestScene::group(screen);
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_FALSE(group.interactable());
    EXPECT_FALSE(group.blocksRaycasts());
    EXPECT_TRUE(s.locks.empty());
}

TEST_F(GUIScreenTest, ClosingDuringTheFadeInStillCompletesTheFadeInEvent) {
    GUIScreen& screen = make();
    screen.OpenPopup();
    s.advance(0.1f);
    // Closing at 0.1 s sends PreClose at once but does not cancel the fade in, so PostOpen arrives
    // after PreClose and still before PostClose.
    screen.ClosePopup();
    s.advance(0.5f);
    EXPECT_EQ(s.events, (std::vector<std::string>{
                            "ScreenTest.Popup.PreOpen", "ScreenTest.Popup.PreClose",
                            "ScreenTest.Popup.PostOpen", "ScreenTest.Popup.PostClose"}));
}

TEST_F(GUIScreenTest, DelayedCloseRunsOnUnscaledTime) {
    struct Case {
        const char* name;
        float delay;
        float timeScale;
        float closesAfter;
    } cases[] = {
        {"no delay", 0.0f, 1.0f, 0.0f},
        {"negative delay", -1.0f, 1.0f, 0.0f},
        {"positive delay at time scale 0", 0.5f, 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, since the time scale and the opened screen would carry over
        // to the next one.
        ScreenTestScene local;
        local.addTemplate("ScreenTest.Delayed", GUIScreenType::Gameplay);
        GUIScreen& screen = *local.manager->GetGUIScreen(GUIScreenType::Gameplay, true, true);
        local.advance(0.5f);
        local.events.clear();
        local.scene.time().timeScale = c.timeScale;

        screen.ClosePopup(c.delay);
        // With a delay of 0.5 s nothing is sent at 0.45 s and PreClose is there at 0.55 s,
        // although the time scale is 0. Without a delay, PreClose must be there before any frame
        // runs.
        if (c.closesAfter > 0.0f) {
            local.advance(c.closesAfter - 0.05f);
            EXPECT_TRUE(local.events.empty());
            local.advance(0.1f);
        }
        EXPECT_EQ(local.events, std::vector<std::string>{"ScreenTest.Delayed.PreClose"});
    }
}

TEST_F(GUIScreenTest, ForceVisibilitySetsOnlyTheAlphaAndOnlyAfterSetup) {
    s.addTemplate("ScreenTest.Raw", GUIScreenType::Gameplay);
    // The first false skips the setup, so ForceVisibility must leave the 0.4 alone.
    GUIScreen& raw = *s.manager->GetGUIScreen(GUIScreenType::Gameplay, false, false);
    ScreenTestScene::group(raw).setAlpha(0.4f);
    raw.ForceVisibility(false);
    EXPECT_EQ(ScreenTestScene::group(raw).alpha(), 0.4f); // never set up: no effect

    GUIScreen& screen = make();
    screen.ForceVisibility(true);
    const engine::CanvasGroup& group = ScreenTestScene::group(screen);
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_FALSE(group.interactable());
    EXPECT_TRUE(s.events.empty());
}

TEST_F(GUIScreenTest, ScreensStackBySortOrderNotByOpeningOrder) {
    s.addTemplate("ScreenTest.Front", GUIScreenType::GameoverLose,
                  [](GUIScreen& sc) { sc.SortOrder = 200; });
    s.addTemplate("ScreenTest.Back", GUIScreenType::Gameplay,
                  [](GUIScreen& sc) { sc.SortOrder = 100; });
    s.manager->GetGUIScreen(GUIScreenType::GameoverLose, true, true);
    s.manager->GetGUIScreen(GUIScreenType::Gameplay, true, true);
    // Front was opened first, so opening order would draw Back over it; the sort orders 100 and
    // 200 put Back behind instead.
    const auto graphics = engine::Canvas::graphicsBackToFront(s.scene);
    ASSERT_EQ(graphics.size(), 2u);
    EXPECT_EQ(graphics.front()->object().name(), "ScreenTest.Back.Panel");
    EXPECT_EQ(graphics.back()->object().name(), "ScreenTest.Front.Panel");
}

} // namespace
