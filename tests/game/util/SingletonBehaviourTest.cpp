/*
 * Checks which object SingletonBehaviour::instance returns: an active one found in the scene, the
 * one remembered from an earlier call, or a new emergency object when there is none. Each test
 * builds its own scene, so nothing carries over between them. Destruction takes effect in
 * scene.frame, which is why the tests step a frame before they expect another answer.
 */
#include "game/util/SingletonBehaviour.hpp"

#include <gtest/gtest.h>

namespace {

class Music : public SingletonBehaviour<Music> {};
class Sound : public SingletonBehaviour<Sound> {};

constexpr float kDt = 1.0f / 60;

TEST(SingletonBehaviourTest, CreatesAnEmergencyObjectWhenNoneExistsAndKeepsIt) {
    engine::Scene scene;
    Music& m = Music::instance(scene);
    EXPECT_EQ(m.object().name(), "Music_EMERGENCY_SINGLETON");
    EXPECT_TRUE(m.isActiveAndEnabled());
    EXPECT_EQ(&Music::instance(scene), &m);
    // One instance per type.
    EXPECT_EQ(Sound::instance(scene).object().name(), "Sound_EMERGENCY_SINGLETON");
    // Two roots for three calls and two types: the repeated Music call added nothing.
    EXPECT_EQ(scene.rootCount(), 2u);
}

TEST(SingletonBehaviourTest, FindsTheFirstActiveInstanceInTheScene) {
    engine::Scene scene;
    engine::SceneObject& hidden = scene.createObject("hidden");
    hidden.addComponent<Music>();
    hidden.setActive(false);
    // Placed below a root on purpose: a search that looked at the roots first would return the
    // later object.
    Music& active = scene.createObject("root").createChild("active").addComponent<Music>();
    scene.createObject("later").addComponent<Music>();
    EXPECT_EQ(&Music::instance(scene), &active);
}

TEST(SingletonBehaviourTest, LooksAgainOnceTheInstanceIsDestroyed) {
    engine::Scene scene;
    Music& first = scene.createObject("first").addComponent<Music>();
    ASSERT_EQ(&Music::instance(scene), &first);
    scene.destroy(first.object());
    // Until the end of the frame the object is still there.
    EXPECT_EQ(&Music::instance(scene), &first);
    scene.frame(kDt);
    EXPECT_EQ(Music::instance(scene).object().name(), "Music_EMERGENCY_SINGLETON");
}

TEST(SingletonBehaviourTest, RemovingOnlyTheComponentCountsAsGone) {
    engine::Scene scene;
    engine::SceneObject& early = scene.createObject("early");
    Music& first = early.addComponent<Music>();
    // Hidden during the first lookup so that the late object is the one remembered. Once active
    // again, early comes first in a new search, ahead of the second Music on late.
    early.setActive(false);
    engine::SceneObject& late = scene.createObject("late");
    Music& remembered = late.addComponent<Music>();
    late.addComponent<Music>();
    ASSERT_EQ(&Music::instance(scene), &remembered);
    early.setActive(true);
    scene.destroy(remembered);
    scene.frame(kDt);
    // A fresh search, not the other Music that happens to sit on the same object.
    EXPECT_EQ(&Music::instance(scene), &first);
}

TEST(SingletonBehaviourTest, EachSceneGetsItsOwnInstance) {
    engine::Scene a;
    engine::Scene b;
    Music& inA = a.createObject("music").addComponent<Music>();
    EXPECT_EQ(&Music::instance(a), &inA);
    // Scene b holds no Music, so this call creates one there. The lookups after it show that it
    // did not displace the one remembered for a.
    Music& inB = Music::instance(b);
    EXPECT_EQ(&inB.scene(), &b);
    EXPECT_EQ(&Music::instance(a), &inA);
    EXPECT_EQ(&Music::instance(b), &inB);
}

} // namespace
