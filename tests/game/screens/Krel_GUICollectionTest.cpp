/*
 * Checks the reward icons that a collection launches onto its holder panel and flies to a target.
 * The fixture sets short binary times and steps the scene frame by frame, so a test can name the
 * frame on which an icon appears, ends its hop or lands. Batches started from a screen point or a
 * rect, and series started from a world point, all feed one counter of icons in progress. The
 * callback comes when that counter drops to zero, which is what the tests of overlapping, frozen,
 * destroyed and inactive collections rely on.
 */
#include "game/screens/Krel_GUICollection.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::RectTransform;

// Binary fractions, so game time adds up exactly.
constexpr float kDt = 0.125f;
// Two frames of kDt for the hop and four for the flight: an icon launched on frame 1 tops its hop
// on frame 3 and lands on frame 7.
constexpr float kHop = 0.25f;
constexpr float kFlight = 0.5f;

// Builds an icon in the object the collection hands over. The 80 x 80 size is the one an icon
// still has at the end of its hop, before the flight shrinks it to 50 x 50.
void addStar(engine::SceneObject& root) {
    auto& rect = root.addComponent<RectTransform>();
    rect.setSizeDelta({80, 80});
    root.addComponent<engine::Image>();
}

// A camera at the origin looking along +z and a full-screen holder panel on an overlay canvas.
RectTransform& buildHolderPanel(engine::Scene& scene) {
    engine::SceneObject& cam = scene.createObject("camera");
    cam.setTag("MainCamera");
    cam.addComponent<engine::Camera>();
    engine::SceneObject& canvas = scene.createObject("canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<RectTransform>();
    auto& rect = canvas.createChild("HolderPanel").addComponent<RectTransform>();
    rect.fillParent();
    return rect;
}

// The holder panel, a score counter near the top, and the collection.
class Krel_GUICollectionTest : public ::testing::Test {
protected:
    // The order of these members matters: the later initializers use the ones above them, and
    // addCollection() reads the panel.
    engine::Scene scene;
    RectTransform& panel = buildHolderPanel(scene);
    RectTransform& counter = addRect(panel.object(), {0.5f, 1.0f}, {0, -100}, {120, 60});
    Krel_GUICollection& rewards = addCollection();
    std::vector<int> calls;

    // Both anchors sit on one point, so the position is an offset from that point and the size is
    // taken as given: the counter hangs 100 below the middle of the panel's top edge.
    RectTransform& addRect(engine::SceneObject& parent, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size) {
        auto& rect = parent.createChild("rect").addComponent<RectTransform>();
        rect.setAnchors(anchor, anchor);
        rect.setAnchoredPosition(position);
        rect.setSizeDelta(size);
        return rect;
    }
    Krel_GUICollection& addCollection() {
        auto& c = scene.createObject("rewards").addComponent<Krel_GUICollection>();
        c.HolderPanel = &panel;
        c.StarPunchScaleAnimTime = kHop;
        c.StarToPanelAnimTime = kFlight;
        return c;
    }
    Krel_GUICollection::Callback record() {
        return [this](int count) { calls.push_back(count); };
    }
    // The icons on the panel (the counter is its first child).
    [[nodiscard]] std::vector<RectTransform*> icons() const {
        std::vector<RectTransform*> out;
        for (std::size_t i = 1; i < panel.object().childCount(); ++i)
            out.push_back(panel.object().child(i).getComponent<RectTransform>());
        return out;
    }
    void frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i)
            scene.frame(dt);
    }
};

TEST_F(Krel_GUICollectionTest, BatchesScatterAroundTheStartExceptTheFirstIcon) {
    struct Case {
        const char* name;
        int count;
        float radius;
    } cases[] = {{"a single icon", 1, 0.0f}, {"ten icons", 10, 100.0f}, {"eleven", 11, 150.0f}};
    const glm::vec2 from{10, 20};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scatter is drawn from the scene's generator.
        engine::Random replay;
        // A second generator with the same seed predicts the scatter. Icon 0 draws nothing, so the
        // loop starts at 1 and takes one point per further icon, using its x and z; an extra draw
        // in the collection would shift the points after it.
        replay.seed(77);
        std::vector<glm::vec2> want{from};
        for (int i = 1; i < c.count; ++i) {
            const glm::vec3 p = replay.insideUnitSphere();
            want.push_back(from + c.radius * glm::vec2(p.x, p.z));
        }
        scene.random().seed(77);
        rewards.AddPrefabOnScreenPositionWithDelay(addStar, record(), from, {0, 400}, 0.0f,
                                                   c.count);
        EXPECT_EQ(rewards.AnimsInProgress(), c.count);
        frames(1);
        // Icons that appear in the same frame come in no particular order.
        std::vector<glm::vec2> got;
        for (const RectTransform* icon : icons())
            got.push_back(icon->anchoredPosition());
        const auto byX = [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; };
        std::sort(got.begin(), got.end(), byX);
        std::sort(want.begin(), want.end(), byX);
        EXPECT_EQ(got, want);
        for (const glm::vec2 p : got)
            EXPECT_LE(glm::distance(p, from), c.radius + 1e-3f);
        // Runs past the landing on frame 7 and the removal after it, so the next case starts with
        // an empty panel.
        frames(12);
        ASSERT_TRUE(icons().empty());
    }
}

TEST_F(Krel_GUICollectionTest, AnIconHopsThenFliesIntoTheTargetAndCallsBack) {
    rewards.AddPrefabOnScreenPositionWithDelay(addStar, record(), {10, 20}, {100, 400}, 0.0f, 1);
    frames(1);
    RectTransform& icon = *icons().at(0);
    frames(1);
    EXPECT_FLOAT_EQ(icon.anchoredPosition().x, 10.0f) << "the hop goes straight up";
    EXPECT_GT(icon.anchoredPosition().y, 20.0f);
    frames(1);
    // Frame 3 ends the hop, 50 above the start: 20 + 50 = 70.
    EXPECT_EQ(icon.anchoredPosition(), glm::vec2(10, 70));
    EXPECT_EQ(icon.sizeDelta(), glm::vec2(80, 80));
    frames(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(rewards.AnimsInProgress(), 1);
    frames(1);
    EXPECT_EQ(icon.anchoredPosition(), glm::vec2(100, 400));
    EXPECT_EQ(icon.sizeDelta(), glm::vec2(50, 50));
    EXPECT_EQ(rewards.AnimsInProgress(), 0);
    EXPECT_EQ(calls, std::vector<int>{1});
    frames(1);
    EXPECT_TRUE(icons().empty()) << "a landed icon goes 0.01 s later";
}

TEST_F(Krel_GUICollectionTest, ASeriesLaunchesOneIconEveryDelayAndCallsBackOnceWithTheCount) {
    // Declared outside the loop because the lambda below captures it by reference to note the
    // launch frame.
    int frame = 0;
    std::vector<int> launched, landed;
    const auto star = [&](engine::SceneObject& o) {
        addStar(o);
        launched.push_back(frame);
    };
    // With frames of 0.05 s, icon 3 is due at 0.3 s, on frame 6, and its 0.4 s flight takes eight
    // frames, to frame 14.
    rewards.AddPrefabInSeriesOnWorldPositionWithDelay(star, record(), {0, 0, 10}, counter, 0.1f, 5);
    EXPECT_EQ(rewards.AnimsInProgress(), 5);
    for (frame = 1; frame <= 20; ++frame) {
        const int before = rewards.AnimsInProgress();
        frames(1, 0.05f);
        // Adds one entry for each icon that landed in this frame, read from the drop in the
        // counter: from 5 to 4 adds one.
        for (int i = rewards.AnimsInProgress(); i < before; ++i)
            landed.push_back(frame);
    }
    // Icon 0 appears on the first frame, then one every 0.1 s; each flight takes 0.4 s.
    EXPECT_EQ(launched, (std::vector<int>{1, 2, 4, 6, 8}));
    EXPECT_EQ(landed, (std::vector<int>{9, 10, 12, 14, 16}));
    EXPECT_EQ(calls, std::vector<int>{5});
}

TEST_F(Krel_GUICollectionTest, SeriesIconsStartAtTheProjectedPointAndLandOnTheTarget) {
    // The point straight ahead of the camera is the screen's centre: the panel's origin.
    rewards.AddPrefabInSeriesOnWorldPositionWithDelay(addStar, record(), {0, 0, 10}, counter, 0.0f,
                                                      1);
    frames(1);
    RectTransform& icon = *icons().at(0);
    EXPECT_NEAR(icon.anchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(icon.anchoredPosition().y, 0.0f, 1e-3f);
    // These 0.5 s cover the 0.4 s flight; the icon is read right after them, since a landed one is
    // soon removed.
    frames(4);
    // Compared on the screen, because anchored positions count from each rect's own anchor and the
    // two differ.
    const glm::vec2 want = counter.screenRect().center();
    EXPECT_NEAR(icon.screenRect().center().x, want.x, 1e-3f);
    EXPECT_NEAR(icon.screenRect().center().y, want.y, 1e-3f);
}

TEST_F(Krel_GUICollectionTest, ABatchFromARectStartsOverItsCentre) {
    // Outside the holder panel: any rect of the canvas will do.
    RectTransform& button = addRect(*panel.object().parent(), {0.0f, 0.0f}, {90, 120}, {100, 40});
    rewards.AddPrefabOnRectTransformPositionWithDelay(addStar, record(), button, counter, 0.0f, 1);
    frames(1);
    const glm::vec2 want = button.screenRect().center();
    RectTransform& icon = *icons().at(0);
    EXPECT_NEAR(icon.screenRect().center().x, want.x, 1e-3f);
    EXPECT_NEAR(icon.screenRect().center().y, want.y, 1e-3f);
}

TEST_F(Krel_GUICollectionTest, OverlappingBatchesCallBackOnceWithTheCountOfTheLastBatch) {
    struct Case {
        const char* name;
        int second;
    } cases[] = {{"a later batch of three", 3}, {"an empty batch schedules nothing", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        std::vector<int> secondCalls;
        // The counter is shared: these two icons land on frame 7 and only bring it from 5 to 3, so
        // their callback stays silent; the batch of three starts on frame 2 and brings it to 0 on
        // frame 8.
        rewards.AddPrefabOnScreenPositionWithDelay(addStar, record(), {0, 0}, {0, 300}, 0.0f, 2);
        rewards.AddPrefabOnScreenPositionWithDelay(
            addStar, [&](int n) { secondCalls.push_back(n); }, {0, 0}, {0, 300}, 0.25f, c.second);
        EXPECT_EQ(rewards.AnimsInProgress(), 2 + c.second);
        frames(20);
        EXPECT_EQ(rewards.AnimsInProgress(), 0);
        // Whichever icon lands last calls its own batch's callback, with the last batch's count.
        const std::vector<int> want{c.second};
        // The empty batch still replaces the stored count, so the first batch's callback gets 0
        // rather than 2.
        EXPECT_EQ(c.second > 0 ? secondCalls : calls, want);
        EXPECT_TRUE((c.second > 0 ? calls : secondCalls).empty());
    }
}

// Callbacks come from landings, and without an icon nothing lands.
TEST_F(Krel_GUICollectionTest, AnEmptyBatchAloneNeverCallsBack) {
    rewards.AddPrefabOnScreenPositionWithDelay(addStar, record(), {0, 0}, {0, 300}, 0.0f, 0);
    EXPECT_EQ(rewards.AnimsInProgress(), 0);
    frames(10);
    EXPECT_TRUE(icons().empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(Krel_GUICollectionTest, LaunchesRunWhileTheGameIsFrozen) {
    scene.time().timeScale = 0.0f;
    // The delay of 0.25 s is two frames of real time, which runs on although game time stands
    // still; the launch follows real time, the hop and flight game time.
    rewards.AddPrefabOnScreenPositionWithDelay(addStar, record(), {10, 20}, {0, 300}, 0.25f, 3);
    frames(1);
    EXPECT_TRUE(icons().empty());
    frames(1);
    ASSERT_EQ(icons().size(), 3u);
    frames(10);
    EXPECT_EQ(icons().at(0)->anchoredPosition(), glm::vec2(10, 20)) << "flights are on game time";
    EXPECT_EQ(rewards.AnimsInProgress(), 3);
    scene.time().timeScale = 1.0f;
    frames(10);
    EXPECT_EQ(rewards.AnimsInProgress(), 0);
    EXPECT_EQ(calls, std::vector<int>{3});
}

TEST_F(Krel_GUICollectionTest, ADestroyedCollectionTakesItsIconsAndLaunchesWithIt) {
    // Two icons in flight and one still waiting for its launch.
    rewards.AddPrefabOnScreenPositionWithDelay(addStar, record(), {10, 20}, {0, 300}, 0.0f, 2);
    // Due after eight frames, so the twelve that follow the destruction would show this launch if
    // it had survived.
    rewards.AddPrefabOnScreenPositionWithDelay(addStar, record(), {10, 20}, {0, 300}, 1.0f, 1);
    frames(3);
    ASSERT_EQ(icons().size(), 2u);
    // The icons are children of the holder panel, not of the collection, so they do not go with
    // its object by themselves; a tween left running would still be working on an icon that is
    // gone.
    scene.destroy(rewards.object());
    frames(12);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(icons().empty());
    EXPECT_EQ(scene.tweens().activeCount(), 0u);
}

TEST_F(Krel_GUICollectionTest, ABatchScheduledWhileTheCollectionIsInactiveStillLands) {
    struct Case {
        const char* name;
        bool series;
    } cases[] = {{"scattered batch", false}, {"series", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // The collection stays inactive through launch and landing alike; it is switched on again
        // only after the checks.
        rewards.object().setActive(false);
        if (c.series)
            rewards.AddPrefabInSeriesOnWorldPositionWithDelay(addStar, record(), {0, 0, 10},
                                                              counter, 0.25f, 3);
        else
            rewards.AddPrefabOnScreenPositionWithDelay(addStar, record(), {0, 0}, {0, 300}, 0.25f,
                                                       3);
        frames(20);
        EXPECT_EQ(rewards.AnimsInProgress(), 0);
        EXPECT_EQ(calls, std::vector<int>{3});
        EXPECT_TRUE(icons().empty());
        rewards.object().setActive(true);
    }
}

// No fixture here, as the collection has to be created inside load(), together with the camera it
// looks up later.
TEST(Krel_GUICollectionLoadTest, ACollectionLoadedWithItsSceneFindsTheCameraOnFirstUse) {
    engine::Scene scene;
    Krel_GUICollection* rewards = nullptr;
    RectTransform* panel = nullptr;
    scene.load([&](engine::Scene& s) {
        panel = &buildHolderPanel(s);
        rewards = &s.createObject("rewards").addComponent<Krel_GUICollection>();
        rewards->HolderPanel = panel;
    });
    // The callback can stay empty: the one frame below launches the icon but does not land it.
    rewards->AddPrefabInSeriesOnWorldPositionWithDelay(addStar, {}, {0, 0, 10}, *panel, 0.0f, 1);
    scene.frame(kDt);
    const auto* icon = panel->object().child(0).getComponent<RectTransform>();
    EXPECT_NEAR(icon->anchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(icon->anchoredPosition().y, 0.0f, 1e-3f);
}

} // namespace
