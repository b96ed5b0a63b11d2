/*
 * Drives a UA_Hand with simulated mouse and keys on a headless platform and checks where its
 * holder sits, how the chosen image turns, how the holder scales and how the canvas group fades.
 * Tests set the input, run frames and then read the transforms, since the component reacts during
 * a frame. Time moves by one fixed step per frame, so durations are counted in frames. Options
 * such as startVisible, Scale and the hand index are set before the first frame.
 */
#include "game/tutorial/UA_Hand.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/platform/HeadlessPlatform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/TempFolder.hpp"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Key;
using engine::RectTransform;

// At a tenth of a second per frame, the 0.4 s turn takes four frames and the 0.2 s fade takes two.
constexpr float kDt = 0.1f;

// The turn about z of a rect that only turns about z, in degrees in (-180, 180].
float zAngle(const RectTransform& rect) {
    // A turn by a about z has w = cos(a/2) and z = sin(a/2), so twice atan2(z, w) gives a back.
    // For -5 degrees, z is about -0.044 and w about 0.999.
    const glm::quat q = rect.transform().localRotation();
    return glm::degrees(2.0f * std::atan2(q.z, q.w));
}

// A 1080 x 1920 screen, a canvas with a position holder and three hand images below it.
class UA_HandTest : public ::testing::Test {
protected:
    // The order of these members matters: the platform is built from the folder's path, and the
    // canvas, group and holder from the scene. Destruction runs in reverse, so the scene goes
    // before the platform it points to.
    TempFolder folder;
    engine::HeadlessPlatform platform{folder.path().string()};
    engine::Scene scene;
    engine::SceneObject& canvas = scene.createObject("canvas");
    engine::CanvasGroup& group = canvas.addComponent<engine::CanvasGroup>();
    RectTransform& holder = canvas.createChild("holder").addComponent<RectTransform>();
    std::vector<RectTransform*> hands;
    UA_Hand* hand = nullptr;

    void SetUp() override {
        platform.setScreenSize({1080, 1920});
        scene.setPlatform(&platform);
        canvas.addComponent<engine::Canvas>();
        canvas.addComponent<RectTransform>();
        for (const char* name : {"open", "point", "fist"})
            hands.push_back(&holder.object().createChild(name).addComponent<RectTransform>());
        hand = &canvas.addComponent<UA_Hand>();
        hand->handPositionHolder = &holder;
        hand->handHolderCanvasGroup = &group;
        hand->HandsTR = hands;
        hand->showHideKey = Key::H;
        hand->stopStartMouseFollowKey = Key::F;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.frame(kDt);
    }
    void mouseTo(glm::vec2 p) { scene.input().mouse().setPosition(p); }
    // Includes the frame in which the change is noticed, so the frame counts in the tests start
    // after the press or release.
    void button(bool down) {
        scene.input().mouse().setButton(down);
        frames(1);
    }
    // The key goes up after the frame, and no frame is run for the release. Each test runs at
    // least one more before it taps the same key again.
    void tapKey(Key key) {
        scene.input().keyboard().setKey(key, true);
        frames(1);
        scene.input().keyboard().setKey(key, false);
    }
};

TEST_F(UA_HandTest, TheHolderSitsAtThePointersOffsetFromTheScreenCentre) {
    // The expected place is mouse minus screen centre plus offset. In the last row that is (1080,
    // 1920) - (540, 960) + (-10, 5) = (530, 965).
    struct Case {
        const char* name;
        glm::vec2 mouse;
        glm::vec2 offset;
        glm::vec2 want;
    } cases[] = {
        {"centre with an offset", {540, 960}, {30, -40}, {30, -40}},
        {"bottom left corner", {0, 0}, {0, 0}, {-540, -960}},
        {"top right with an offset", {1080, 1920}, {-10, 5}, {530, 965}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hand->posOffset = c.offset;
        mouseTo(c.mouse);
        frames(1);
        EXPECT_EQ(holder.anchoredPosition(), c.want);
    }
}

TEST_F(UA_HandTest, PressTurnsTheHandDownAndReleaseTurnsItBack) {
    // The first frame brings the image from its initial zero turn to the resting pose of -5
    // degrees.
    frames(1);
    EXPECT_NEAR(zAngle(*hands[0]), -5.0f, 1e-3f);
    button(true);
    frames(2);
    // Two of the four frames have passed. Just the bounds are checked, which leaves the shape of
    // the easing open.
    const float halfway = zAngle(*hands[0]);
    EXPECT_GT(halfway, -5.0f);
    EXPECT_LT(halfway, 15.0f);
    frames(2);
    EXPECT_NEAR(zAngle(*hands[0]), 15.0f, 1e-3f) << "0.4 s after the press";
    EXPECT_EQ(holder.transform().localScale(), glm::vec3(1.0f)) << "Scale is off by default";
    button(false);
    frames(4);
    EXPECT_NEAR(zAngle(*hands[0]), -5.0f, 1e-3f);
}

TEST_F(UA_HandTest, WithScaleTheWholePositionHolderShrinksWhileDown) {
    // The holder is the parent of all three images, so scaling it shrinks them together, over the
    // same four frames as the turn.
    hand->Scale = true;
    frames(1);
    button(true);
    frames(4);
    EXPECT_NEAR(holder.transform().localScale().x, 0.75f, 1e-5f);
    EXPECT_NEAR(holder.transform().localScale().y, 0.75f, 1e-5f);
    button(false);
    frames(4);
    EXPECT_NEAR(holder.transform().localScale().x, 1.0f, 1e-5f);
}

TEST_F(UA_HandTest, TheShowHideKeyFadesTheHandInAndOut) {
    frames(1);
    EXPECT_EQ(group.alpha(), 0.0f) << "hidden at start by default";
    tapKey(Key::H);
    // One step after the key's own frame the fade is under way, and the second step must land
    // exactly on the end value, as the comparison has no tolerance.
    frames(1);
    EXPECT_GT(group.alpha(), 0.0f);
    EXPECT_LT(group.alpha(), 1.0f);
    frames(1);
    EXPECT_EQ(group.alpha(), 1.0f) << "0.2 s after the key";
    tapKey(Key::H);
    frames(2);
    EXPECT_EQ(group.alpha(), 0.0f);
}

TEST_F(UA_HandTest, StartVisibleShowsTheHandAtOnce) {
    hand->startVisible = true;
    frames(1);
    EXPECT_EQ(group.alpha(), 1.0f);
}

TEST_F(UA_HandTest, WhileNotFollowingTheHandStaysAndMissesPresses) {
    mouseTo({100, 100});
    tapKey(Key::F);
    // Read after the frame that switched following off, so the test does not depend on whether
    // that frame still moved the holder.
    const glm::vec2 kept = holder.anchoredPosition();
    mouseTo({900, 1500});
    button(true);
    // Longer than a full turn takes, so a press that had been noticed would show in the angle.
    frames(5);
    EXPECT_EQ(holder.anchoredPosition(), kept);
    EXPECT_NEAR(zAngle(*hands[0]), -5.0f, 1e-3f);
    button(false);
    // Following resumes within the key's own frame: (900, 1500) - (540, 960) = (360, 540).
    tapKey(Key::F);
    EXPECT_EQ(holder.anchoredPosition(), glm::vec2(360, 540));
}

TEST_F(UA_HandTest, AReleaseMissedWhileNotFollowingLeavesThePressedPose) {
    frames(1);
    button(true);
    tapKey(Key::F);
    // The release falls in a frame without following. No further release comes after the second
    // key tap, so the turn begun by the press stays at its end, 15 degrees.
    button(false);
    tapKey(Key::F);
    frames(5);
    EXPECT_NEAR(zAngle(*hands[0]), 15.0f, 1e-3f);
}

TEST_F(UA_HandTest, OnlyTheChosenHandIsShownAndTurned) {
    struct Case {
        const char* name;
        int index;
        int shown; // -1: none
    } cases[] = {{"the second image", 1, 1}, {"an index past the list hides all", 4, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own scene, so that the index is in place before the component's first
        // frame.
        engine::Scene s;
        engine::SceneObject& root = s.createObject("canvas");
        root.addComponent<engine::Canvas>();
        auto& g = root.addComponent<engine::CanvasGroup>();
        auto& h = root.createChild("holder").addComponent<RectTransform>();
        std::vector<RectTransform*> images;
        for (int i = 0; i < 3; ++i)
            images.push_back(&h.object().createChild("hand").addComponent<RectTransform>());
        auto& ua = root.addComponent<UA_Hand>();
        ua.handPositionHolder = &h;
        ua.handHolderCanvasGroup = &g;
        ua.HandsTR = images;
        ua.currentHandIndex = c.index;
        s.frame(kDt);
        for (int i = 0; i < 3; ++i) {
            // With shown at -1 no image matches, so all three must be inactive. Images that are
            // not chosen also keep their initial turn of zero.
            EXPECT_EQ(images[i]->object().activeSelf(), i == c.shown) << "image " << i;
            EXPECT_NEAR(zAngle(*images[i]), i == c.shown ? -5.0f : 0.0f, 1e-3f) << "image " << i;
        }
    }
}

} // namespace
