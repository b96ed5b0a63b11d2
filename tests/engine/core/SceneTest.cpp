/*
 * Covers a scene's objects and components: the order of lifecycle callbacks, active flags,
 * placement in a hierarchy, sleeping components and destruction. A recording component writes
 * "tag.callback" lines to a log reached through a global pointer, and the tests compare that log
 * after each step. Placement tests use a cached world matrix, so they read positions between
 * changes to make a stale cache show. Most tests clear the log before the step they look at.
 */
#include "engine/core/Scene.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Rotation.hpp"
#include "engine/inject/Container.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Components write here without being handed a log. It points into the running test's fixture,
// which sets it anew in SetUp.
std::vector<std::string>* g_log = nullptr;

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    void note(const char* what) { g_log->push_back(tag + "." + what); }
    void onCreate() override { note("create"); }
    void inject(const Container&) override { note("inject"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onPause(bool p) override { note(p ? "pause" : "resume"); }
    void onQuit() override { note("quit"); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    // Declared before scene, so it is destroyed after it and a callback during the scene's end
    // still finds a live log.
    std::vector<std::string> log;
    Scene scene;
    Container container;
};

TEST_F(SceneTest, InstantiatedTemplateRunsLifecycleInOrder) {
    // Set before instantiate, because injection takes place inside that call and not in a later
    // frame.
    scene.setContainer(&container);
    Template t = [](SceneObject& root) {
        root.addComponent<Recorder>("a");
        root.createChild("child").addComponent<Recorder>("b");
    };
    SceneObject& o =
        scene.instantiate(t, nullptr, [&](SceneObject&) { log.push_back("configure"); });
    // Each stage finishes for the whole tree before the next begins, parent before child. The
    // configure callback comes after injection and before anything is enabled, so what it sets is
    // there when onEnable runs.
    EXPECT_EQ(log, (std::vector<std::string>{"a.create", "b.create", "a.inject", "b.inject",
                                             "configure", "a.enable", "b.enable"}));
    log.clear();
    scene.frame(1.0f / 60);
    // Starting waits for the first frame, and every start comes before the first update.
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update"}));
    log.clear();
    scene.pause(true);
    scene.pause(false);
    scene.quit();
    EXPECT_EQ(log, (std::vector<std::string>{"a.pause", "b.pause", "a.resume", "b.resume", "a.quit",
                                             "b.quit"}));
    log.clear();
    // This only marks the object: it is still alive afterwards and takes part in one more frame.
    scene.destroy(o);
    EXPECT_TRUE(scene.isAlive(o.id()));
    scene.frame(1.0f / 60);
    // Going down, the order turns round: the child is disabled and destroyed before its parent,
    // and for each component disable comes before destroy.
    EXPECT_EQ(log, (std::vector<std::string>{"a.update", "b.update", "b.disable", "b.destroy",
                                             "a.disable", "a.destroy"}));
}

TEST_F(SceneTest, ActiveFlagIsInheritedAndDrivesEnableDisable) {
    SceneObject& parent = scene.createObject("parent");
    SceneObject& child = parent.createChild("child");
    child.addComponent<Recorder>("c");
    log.clear();
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag stays set. It is inactive because of its parent.
    EXPECT_TRUE(child.activeSelf());
    // The child is already inactive through its parent, so this causes no second disable. It does
    // keep the child off when the parent returns, which is why the log below holds one line.
    child.setActive(false);
    parent.setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.disable"}));
    child.setActive(true);
    EXPECT_EQ(log.back(), "c.enable");
    EXPECT_EQ(scene.findComponent<Recorder>(), child.getComponent<Recorder>());
    parent.setActive(false);
    // The plain search passes over inactive objects. Passing true includes them.
    EXPECT_EQ(scene.findComponent<Recorder>(), nullptr);
    EXPECT_NE(scene.findComponent<Recorder>(true), nullptr);
}

TEST_F(SceneTest, WorldPlacementFollowsParentAndSurvivesReparenting) {
    SceneObject& parent = scene.createObject("parent");
    parent.transform().setPosition({1, 2, 3});
    parent.transform().setEulerAngles({0, 0, 90});
    parent.transform().setLocalScale(glm::vec3(2.0f));
    SceneObject& child = parent.createChild("child");
    child.transform().setLocalPosition({1, 0, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved by (1, 2, 3),
    // which gives (1, 4, 3).
    const glm::vec3 world = child.transform().position();
    EXPECT_NEAR(world.x, 1.0f, 1e-5f);
    EXPECT_NEAR(world.y, 4.0f, 1e-5f);
    EXPECT_NEAR(world.z, 3.0f, 1e-5f);
    // With true the world placement is kept, so the local values take over what the parent gave,
    // including its scale of 2. With no parent the child becomes a second root.
    child.transform().setParent(nullptr, true);
    EXPECT_NEAR(glm::length(child.transform().position() - world), 0.0f, 1e-5f);
    EXPECT_NEAR(child.transform().lossyScale().x, 2.0f, 1e-5f);
    EXPECT_EQ(parent.childCount(), 0u);
    EXPECT_EQ(scene.rootCount(), 2u);
}

// The world matrix is cached; every change above or on the object must show at once.
TEST_F(SceneTest, CachedWorldPlacementFollowsEveryChangeUpTheChain) {
    SceneObject& top = scene.createObject("top");
    SceneObject& middle = top.createChild("middle");
    SceneObject& leaf = middle.createChild("leaf");
    leaf.transform().setLocalPosition({1, 0, 0});
    const auto leafX = [&] { return leaf.transform().position().x; };
    // This read fills the cache. Without it the next check could pass even if a grandparent's move
    // failed to mark the leaf as out of date.
    EXPECT_FLOAT_EQ(leafX(), 1.0f);
    top.transform().setLocalPosition({10, 0, 0});
    EXPECT_FLOAT_EQ(leafX(), 11.0f) << "a grandparent moved";
    middle.transform().setLocalScale(glm::vec3(3.0f));
    // The leaf's local 1 is now scaled by 3, and 10 + 3 = 13.
    EXPECT_FLOAT_EQ(leafX(), 13.0f) << "a parent scaled";
    leaf.transform().setPosition({5, 0, 0});
    // Setting a world position works back through the parents: (5 - 10) / 3 = -5 / 3.
    EXPECT_FLOAT_EQ(leaf.transform().localPosition().x, -5.0f / 3.0f) << "through the inverse";
    // The leaf stands at 5 with a world scale of 3, so the point 8 lies (8 - 5) / 3 = 1 along its
    // own axis.
    EXPECT_FLOAT_EQ(leaf.transform().inverseTransformPoint({8, 0, 0}).x, 1.0f);
    // With false the local -5 / 3 is kept. The parent is now top, with scale 1, so the world x
    // becomes 10 - 5 / 3.
    leaf.transform().setParent(&top.transform(), false);
    EXPECT_FLOAT_EQ(leafX(), 10.0f - 5.0f / 3.0f) << "reparented, keeping the local placement";
    top.transform().setLocalEulerAngles({0, 0, 90});
    EXPECT_NEAR(leaf.transform().position().y, -5.0f / 3.0f, 1e-5f) << "a grandparent turned";
}

// A moving child's position is worked out without its own matrix; it must be the matrix's
// column to the last bit, or positions read during a move and after it would disagree.
TEST_F(SceneTest, MovingChildPositionIsTheWorldMatrixColumnExactly) {
    SceneObject& parent = scene.createObject("parent");
    // Uneven values on every axis make rounding differ as soon as the two calculations take
    // different steps.
    parent.transform().setLocalPosition({0.37f, -2.9f, 11.3f});
    parent.transform().setLocalEulerAngles({13.0f, 71.0f, -29.0f});
    parent.transform().setLocalScale({1.7f, 0.3f, 2.9f});
    SceneObject& child = parent.createChild("child");
    child.transform().setLocalEulerAngles({5.0f, 0.0f, 40.0f});
    const glm::vec3 steps[] = {{0.1f, 0.2f, 0.3f}, {-7.77f, 3.1f, 0.001f}, {1e4f, -1e-3f, 5.5f}};
    for (const glm::vec3& local : steps) {
        child.transform().setLocalPosition(local);
        // Must be read before localToWorld, which builds the matrix. The other way round, this
        // line would just read the cache.
        const glm::vec3 moving = child.transform().position();
        const glm::vec3 built(child.transform().localToWorld()[3]);
        // Compares without a tolerance, since a difference in the last bit is what the test looks
        // for.
        EXPECT_EQ(moving, built) << local.x;
        EXPECT_EQ(child.transform().position(), built) << "from the cache, " << local.x;
    }
}

// A component that sleeps until its object moves: its own move wakes it, with the object
// still where it stood when told; a parent's move does not; once awake it updates in its old
// place in the order of creation.
struct MoveSleeper : Recorder {
    MoveSleeper() : Recorder("sleeper") {}
    void onUpdate() override {
        note("update");
        // Called from its own update, so the component runs once and is then left out of the
        // frames that follow.
        sleepUntilMoved();
    }
    void onMoving() override {
        // Reads the position from inside the callback, which proves that the move has not yet been
        // applied.
        g_log->push_back("moving from x=" + std::to_string(int(transform().position().x)));
    }
};

TEST_F(SceneTest, AComponentSleepingUntilMovedWakesOnItsOwnMoveInItsPlace) {
    SceneObject& parent = scene.createObject("parent");
    SceneObject& tile = parent.createChild("tile");
    // The sleeper is added between two plain recorders, so waking at the end of the list instead
    // of in its old place would be seen.
    tile.addComponent<Recorder>("first");
    tile.addComponent<MoveSleeper>();
    tile.addComponent<Recorder>("last");
    // Runs one frame and returns just the update lines, which keeps start and other callbacks out
    // of the comparison.
    const auto updatesOfAFrame = [&] {
        log.clear();
        scene.frame(0.1f);
        std::vector<std::string> updates;
        for (const std::string& line : log)
            if (line.ends_with(".update"))
                updates.push_back(line);
        return updates;
    };
    using Lines = std::vector<std::string>;
    EXPECT_EQ(updatesOfAFrame(), (Lines{"first.update", "sleeper.update", "last.update"}));
    EXPECT_EQ(updatesOfAFrame(), (Lines{"first.update", "last.update"})) << "asleep";
    parent.transform().setLocalPosition({5, 0, 0});
    EXPECT_EQ(updatesOfAFrame(), (Lines{"first.update", "last.update"})) << "a parent's move";
    log.clear();
    // The first move wakes the sleeper and tells it, while the second finds it awake and says
    // nothing. The parent's offset of 5 is the x it reports.
    tile.transform().setLocalPosition({2, 0, 0});
    tile.transform().setLocalPosition({3, 0, 0});
    EXPECT_EQ(log, (Lines{"moving from x=5"})) << "told once, before the first change";
    EXPECT_EQ(updatesOfAFrame(), (Lines{"first.update", "sleeper.update", "last.update"}));
    EXPECT_EQ(updatesOfAFrame(), (Lines{"first.update", "last.update"})) << "asleep again";
}

TEST_F(SceneTest, EulerAnglesRoundTrip) {
    // Angles are expected back between 0 and 360: 325 must not return as -35, though both name the
    // same turn.
    const glm::vec3 cases[] = {{10, 0, 0}, {0, 0, 325}, {0, 0, 306.5f}, {30, 45, 60}};
    for (const auto& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        const glm::vec3 back = quatToEuler(eulerToQuat(e));
        EXPECT_NEAR(back.x, e.x, 1e-3f);
        EXPECT_NEAR(back.y, e.y, 1e-3f);
        EXPECT_NEAR(back.z, e.z, 1e-3f);
    }
    // A positive turn about z takes +x toward +y.
    const glm::vec3 v = eulerToQuat({0, 0, 90}) * glm::vec3(1, 0, 0);
    EXPECT_NEAR(v.y, 1.0f, 1e-5f);
}

TEST_F(SceneTest, ImmediateDestructionFreesAtOnceAndDropsBusListeners) {
    SceneObject& o = scene.createObject("o");
    auto& r = o.addComponent<Recorder>("r");
    // Any method will do as a listener. The event is never sent, since the test just counts what
    // is registered.
    scene.bus().addListener("Ping", &r, &Recorder::onStart);
    // Kept as a value because o refers to a freed object after the next line.
    const auto id = o.id();
    scene.destroyImmediate(o);
    EXPECT_FALSE(scene.isAlive(id));
    // Nothing removed the listener by hand: destroying its component did. A later broadcast would
    // otherwise call into freed memory.
    EXPECT_EQ(scene.bus().listenerCount("Ping"), 0u);
    // Runs a frame to show that no list in the scene still leads to the freed object.
    scene.frame(1.0f / 60);
}

} // namespace
