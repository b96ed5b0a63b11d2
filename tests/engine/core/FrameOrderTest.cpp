/*
 * Arranges for every phase of one frame to leave a word in a log, then runs that frame and
 * compares the order. The work is queued in a different order from the one expected, so the log
 * shows the scene's own order and not that of the setup. A first frame of zero length gets the
 * start callbacks out of the way.
 */
#include "engine/core/Component.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/InputAction.hpp"
#include "engine/input/InputActionAsset.hpp"
#include "engine/input/InputActionMap.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/tween/TweenManager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr const char* kClick = R"({"maps":[{"name":"M","actions":[{"name":"Click","type":"Button",
    "controlType":"Button","bindings":["<Mouse>/leftButton"]}]}]})";

struct Phases : Component {
    std::vector<std::string>* log = nullptr;
    void onUpdate() override { log->push_back("update"); }
    void onDestroy() override { log->push_back("destroy"); }
};

Routine afterFixedStep(std::vector<std::string>& log) {
    // Resumes in the fixed step phase, while the routine below resumes after the updates.
    co_await nextFixedStep();
    log.push_back("fixed");
}

Routine afterOneFrame(std::vector<std::string>& log) {
    co_await nextFrame();
    log.push_back("routine");
}

// One frame runs its phases in a fixed order: input, fixed steps, updates, routines, tweens,
// deferred destruction.
TEST(FrameOrderTest, PhasesRunInTheirFixedOrder) {
    Scene scene;
    std::vector<std::string> log;
    SceneObject& o = scene.createObject("o");
    // This object supplies both the update and the destroy line, and both routines run on it.
    auto& phases = o.addComponent<Phases>();
    phases.log = &log;
    InputActionAsset asset(scene.input(), "Order", kClick);
    asset.enable();
    asset.actionMap("M").action("Click").started().addListener(
        &log, [&log](const InputAction::CallbackContext&) { log.push_back("input"); });

    scene.frame(0.0f); // runs onStart; no fixed step is due yet
    log.clear();
    phases.startRoutine(afterFixedStep(log));
    phases.startRoutine(afterOneFrame(log));
    // The tween belongs to a second object, since the first is being destroyed. At 10 seconds it
    // is still running during the frame below.
    SceneObject& tweened = scene.createObject("tweened");
    scene.tweens().floatTo(tweened, 0.0f, 1.0f, 10.0f, [&log](float) { log.push_back("tween"); });
    scene.input().mouse().setButton(true);
    // Destruction is put off to the end of the frame, so the object still gets its update and its
    // routines before "destroy".
    scene.destroy(o);

    scene.frame(0.02f); // exactly one fixed step
    EXPECT_EQ(
        log, (std::vector<std::string>{"input", "fixed", "update", "routine", "tween", "destroy"}));
}

} // namespace
