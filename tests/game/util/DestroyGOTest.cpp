/*
 * Steps small scenes through time with a fixed delta and checks the frame in which a DestroyGO
 * component removes its object, with its particle mode on and off. makeEffect builds the object
 * and hands back what the tests need to watch it. The tests then call scene.frame and ask the
 * scene whether the id is still alive, so nothing has to be read from an object that is gone.
 */
#include "game/util/DestroyGO.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/ParticleSystem.hpp"

#include <gtest/gtest.h>

namespace {

// A binary fraction, so game time adds up exactly.
constexpr float kDt = 0.125f;

// The object is kept as an id, which can still be asked about after the destruction. The sparks
// pointer may be followed only while the object lives.
struct Made {
    std::uint64_t object = 0;
    engine::ParticleSystem* sparks = nullptr;
};

// An object with a looping particle system on a child, as an effect would be built.
Made makeEffect(engine::Scene& scene, bool particle, float time) {
    Made made;
    engine::SceneObject& root = scene.instantiate([&](engine::SceneObject& o) {
        auto& sparks = o.createChild("sparks").addComponent<engine::ParticleSystem>();
        sparks.settings().looping = true;
        sparks.settings().rateOverTime = 20.0f;
        made.sparks = &sparks;
        auto& destroy = o.addComponent<DestroyGO>();
        destroy.Particle = particle;
        destroy.time = time;
    });
    // The callback fills made.sparks through its reference capture, so this line relies on
    // instantiate having run it before returning.
    made.sparks->play();
    made.object = root.id();
    return made;
}

TEST(DestroyGOTest, StopsEmissionAndDestroysOnTime) {
    struct Case {
        const char* name;
        bool particle;
        float time;
        // With kDt at 0.125, a time of 1.0 is reached in frame 8 and twice that in frame 16. The
        // value is not read when particle is false.
        int stopFrame;    // first frame after which the emission is off
        int destroyFrame; // first frame after which the object is gone
    } cases[] = {
        {"without particles the object lives time", false, 1.0f, 8, 8},
        {"with particles emission stops after time, the object goes after twice", true, 1.0f, 8,
         16},
        {"a shorter time", true, 0.5f, 4, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene scene;
        const Made made = makeEffect(scene, c.particle, c.time);
        for (int frame = 1; frame <= c.destroyFrame; ++frame) {
            scene.frame(kDt);
            const bool gone = frame >= c.destroyFrame;
            // An ASSERT, because an object that went too early would leave the sparks pointer
            // below dangling.
            ASSERT_EQ(scene.isAlive(made.object), !gone) << "frame " << frame;
            if (!gone && c.particle) {
                EXPECT_EQ(made.sparks->isEmitting(), frame < c.stopFrame) << "frame " << frame;
            }
        }
    }
}

TEST(DestroyGOTest, DeactivatingCancelsAndEnablingSchedulesAgain) {
    engine::Scene scene;
    const Made made = makeEffect(scene, false, 1.0f);
    engine::SceneObject& object = *scene.findObject(made.object);
    // Six frames use up 0.75 of the 1.0, and the ten inactive ones would carry a running timer
    // well past it. After reactivation seven frames make 0.875 and the eighth makes 1.0, so the
    // wait starts from zero and not from the remaining 0.25.
    for (int i = 0; i < 6; ++i)
        scene.frame(kDt);
    object.setActive(false);
    for (int i = 0; i < 10; ++i)
        scene.frame(kDt);
    ASSERT_TRUE(scene.isAlive(made.object));
    object.setActive(true);
    for (int i = 0; i < 7; ++i)
        scene.frame(kDt);
    EXPECT_TRUE(scene.isAlive(made.object));
    scene.frame(kDt);
    EXPECT_FALSE(scene.isAlive(made.object));
}

TEST(DestroyGOTest, ParticleModeWithoutParticlesStillDestroysAfterTwiceTheTime) {
    engine::Scene scene;
    engine::SceneObject& o = scene.instantiate([](engine::SceneObject& root) {
        auto& destroy = root.addComponent<DestroyGO>();
        destroy.Particle = true;
        destroy.time = 0.25f;
    });
    const std::uint64_t id = o.id();
    // Twice 0.25 is 0.5, which is four frames; after three only 0.375 has passed.
    for (int i = 0; i < 3; ++i)
        scene.frame(kDt);
    EXPECT_TRUE(scene.isAlive(id));
    scene.frame(kDt);
    EXPECT_FALSE(scene.isAlive(id));
}

} // namespace
