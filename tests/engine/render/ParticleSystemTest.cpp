/*
 * Drives a particle system through a real scene at 60 fps and checks how many particles live, when
 * the system counts as playing and when the scene may sleep. make() sets a system up without
 * starting it; a test then calls play(), moves time on with advance() or scene.frame(), and reads
 * the counts. Playing and having live particles are separate states: a burst can be dead while its
 * system still plays, and a stopped system still plays while particles are in flight.
 */
#include "engine/render/ParticleSystem.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderQueue.hpp"
#include "engine/render/SceneRenderer.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem& make(int burst, float rate, bool looping) {
        ParticleSystem& p = scene.createObject("burst").addComponent<ParticleSystem>();
        p.settings().burstCount = burst;
        p.settings().rateOverTime = rate;
        p.settings().looping = looping;
        p.settings().startLifetime = 0.5f;
        return p;
    }
    void advance(float seconds) {
        // Rounds, since a cast alone would drop a frame when the product lands just under a whole
        // number; 0.4 s gives 24 frames.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0f)); ++i)
            scene.frame(1.0f / 60.0f);
    }
    Scene scene;
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetime) {
    ParticleSystem& p = make(10, 0.0f, false);
    EXPECT_FALSE(p.isPlaying());
    p.play();
    EXPECT_EQ(p.particleCount(), 10);
    advance(0.4f);
    EXPECT_EQ(p.particleCount(), 10);
    advance(0.2f);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_TRUE(p.isPlaying()) << "emitting until the end of its duration";
    EXPECT_EQ(scene.secondsUntilNextFrame(), std::numeric_limits<double>::infinity())
        << "with nothing left in flight and no rate, nothing is left to draw";
    advance(0.5f);
    EXPECT_FALSE(p.isPlaying());
}

// Stepped at 10 poses a second, a burst's picture changes only at its steps, and the loop
// sleeps until the next one; it still dies at the end of its lifetime.
TEST_F(ParticleSystemTest, ASteppedBurstMovesOnlyOnItsSteps) {
    scene.createObject("camera").addComponent<Camera>().transform().setPosition({0, 0, -10});
    ParticleSystem& p = make(6, 0.0f, false);
    p.settings().stepRate = 10.0f;
    const SceneRenderer renderer{nullptr};
    RenderQueue last;
    RenderQueue now;
    p.play();
    // The picture before the first frame is the reference, so a change in frame 1 would be noticed
    // too.
    renderer.build(scene, {540, 960}, last);
    std::vector<int> changedAt;
    for (int frame = 1; frame <= 36; ++frame) {
        scene.frame(1.0f / 60.0f);
        renderer.build(scene, {540, 960}, now);
        if (!(now == last))
            changedAt.push_back(frame);
        std::swap(now, last);
        if (frame == 3) {
            // Three frames are 0.05 s, which leaves 0.05 s to the step at 0.1 s.
            EXPECT_NEAR(scene.secondsUntilNextFrame(), 0.05, 1e-4) << "asleep until 0.1 s";
        }
    }
    const std::vector<int> steps{6, 12, 18, 24, 30};
    EXPECT_EQ(changedAt, steps) << "the last step at 0.5 s ends the half second's life";
    EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopEndsEmissionButLetsLiveParticlesFinish) {
    ParticleSystem& p = make(0, 60.0f, true);
    p.play();
    advance(0.25f);
    const int live = p.particleCount();
    EXPECT_NEAR(live, 15, 1);
    p.stop();
    EXPECT_FALSE(p.isEmitting());
    EXPECT_TRUE(p.isPlaying());
    advance(0.1f);
    // The oldest particle is at most about 0.35 s old here, short of its 0.5 s.
    EXPECT_EQ(p.particleCount(), live) << "nothing new, nothing old gone yet";
    advance(0.5f);
    EXPECT_EQ(p.particleCount(), 0);

    p.play();
    p.clear();
    EXPECT_FALSE(p.isPlaying());
}

TEST_F(ParticleSystemTest, DoesNotDrawFromTheGamesRandomGenerator) {
    Random::global().seed(7);
    const int expected = Random::global().range(0, 1000000);
    // The same seed again: if the burst drew a number from this generator, the value compared
    // below would come from later in the sequence.
    Random::global().seed(7);
    ParticleSystem& p = make(50, 0.0f, false);
    p.play();
    advance(0.1f);
    EXPECT_EQ(Random::global().range(0, 1000000), expected);
}

TEST_F(ParticleSystemTest, StartColourAndPlayOnEnable) {
    SceneObject& o = scene.createObject("inactive");
    o.setActive(false);
    ParticleSystem& p = o.addComponent<ParticleSystem>();
    // The object is inactive while the settings are made, so nothing plays until it is activated.
    p.settings().playOnEnable = true;
    p.setStartColor({1, 0, 0, 1});
    EXPECT_EQ(p.startColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(p.isPlaying());
    o.setActive(true);
    // Activation alone emits the burst; no frame has run.
    EXPECT_EQ(p.particleCount(), p.settings().burstCount);
}

} // namespace
