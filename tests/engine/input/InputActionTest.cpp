/*
 * Drives input actions frame by frame through a shared fixture: a test sets raw device state,
 * frame() runs one update, and the callbacks attached by record() write a line per event, which is
 * compared with the expected lines in order. Together the tests pin down the life of an action,
 * from started and performed to cancelled, and how it depends on enabling, the initial state
 * check, several bindings and callbacks that switch the asset off in the middle of a frame.
 */
#include "engine/input/InputActionAsset.hpp"
#include "engine/input/InputSystem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Position and Click are each bound to both mouse and touch. RawPosition and Held mirror them with
// the initial state check the other way round: on for Position and Held, off for RawPosition and
// Click. The order of the actions matters, since expected lines of one frame follow it.
constexpr const char* kControls = R"({"maps": [
  {"name": "TouchScreen", "actions": [
    {"name": "Position", "type": "Value", "controlType": "Vector2", "initialStateCheck": true,
     "bindings": ["<Mouse>/position", "<Touchscreen>/primaryTouch/position"]},
    {"name": "Click", "type": "Button",
     "bindings": ["<Mouse>/leftButton", "<Touchscreen>/primaryTouch/press"]},
    {"name": "RawPosition", "type": "Value", "controlType": "Vector2",
     "bindings": ["<Mouse>/position"]},
    {"name": "Held", "type": "Button", "initialStateCheck": true,
     "bindings": ["<Keyboard>/space"]}]},
  {"name": "DEBUG", "actions": [
    {"name": "MoveDown", "type": "Button", "bindings": ["<Keyboard>/numpad2"]}]}]})";

// Waiting and Disabled both come out as "other", which no expected line contains, so an event with
// such a phase fails the comparison.
const char* phaseName(InputAction::Phase p) {
    switch (p) {
    case InputAction::Phase::Started:
        return "started";
    case InputAction::Phase::Performed:
        return "performed";
    case InputAction::Phase::Cancelled:
        return "cancelled";
    default:
        return "other";
    }
}

class InputActionTest : public ::testing::Test {
protected:
    // The order of these members matters: asset is built on input, and the references below are
    // taken from asset, so each must come after what it uses. Destruction runs backwards, so the
    // asset goes before the system it registered with.
    InputSystem input;
    InputActionAsset asset{input, "Controls", kControls};
    InputActionMap& touch = asset.actionMap("TouchScreen");
    InputAction& click = touch.action("Click");
    InputAction& position = touch.action("Position");
    std::vector<std::string> log;

    // Logs "<action> <phase> <value read in the callback>".
    void record(InputAction& action) {
        // The order of this list does not shape the log, which shows the events in the order they
        // fire.
        for (InputAction::PhaseEvent* e :
             {&action.started(), &action.performed(), &action.cancelled()})
            e->addListener(this, [this](const InputAction::CallbackContext& ctx) {
                const InputAction& a = ctx.action();
                // Reading with the wrong type throws, so the control type picks the read. Numbers
                // are cut to integers for short lines: a press gives "1", and a position of (30,
                // 40) gives "30,40".
                const std::string value =
                    a.controlType() == InputControlType::Button
                        ? std::to_string(int(ctx.readValue<float>()))
                        : std::to_string(int(ctx.readValue<glm::vec2>().x)) + "," +
                              std::to_string(int(ctx.readValue<glm::vec2>().y));
                log.push_back(a.name() + " " + phaseName(ctx.phase()) + " " + value);
            });
    }
    std::vector<std::string> frame() {
        // Dropping the older lines first leaves only the events of this frame in the result, so a
        // test can also call frame() just to discard them.
        log.clear();
        input.update();
        return log;
    }
    using Lines = std::vector<std::string>;
};

TEST_F(InputActionTest, ButtonPressStartsAndPerformsInOneFrameAndReleaseCancels) {
    asset.enable();
    record(click);
    EXPECT_EQ(frame(), Lines{});
    input.mouse().setButton(true);
    EXPECT_EQ(frame(), (Lines{"Click started 1", "Click performed 1"}));
    EXPECT_EQ(frame(), Lines{}) << "holding fires nothing";
    // Value and phase stay readable between events, until the release takes them back to 0 and
    // Waiting.
    EXPECT_EQ(click.readValue<float>(), 1.0f);
    EXPECT_EQ(click.phase(), InputAction::Phase::Performed);
    input.mouse().setButton(false);
    EXPECT_EQ(frame(), (Lines{"Click cancelled 0"}));
    EXPECT_EQ(click.readValue<float>(), 0.0f);
    EXPECT_EQ(click.phase(), InputAction::Phase::Waiting);
}

TEST_F(InputActionTest, ATapBetweenTwoFramesStillFiresAllThreePhases) {
    asset.enable();
    record(click);
    // Both changes arrive before one update. The final state alone would show an untouched screen
    // and lose the tap; started and performed still read 1 although the touch is already up.
    input.touchscreen().setPrimaryTouch(true);
    input.touchscreen().setPrimaryTouch(false);
    EXPECT_EQ(frame(), (Lines{"Click started 1", "Click performed 1", "Click cancelled 0"}));
}

TEST_F(InputActionTest, ButtonBoundToTwoDevicesCancelsOnlyWhenBothAreUp) {
    asset.enable();
    record(click);
    input.mouse().setButton(true);
    frame();
    input.touchscreen().setPrimaryTouch(true);
    // The mouse already holds the action, so a second device going down is not a new start.
    EXPECT_EQ(frame(), Lines{});
    input.mouse().setButton(false);
    // The touch still holds it. The controls down go from 2 to 1 to 0, and only the step to 0
    // cancels.
    EXPECT_EQ(frame(), Lines{});
    input.touchscreen().setPrimaryTouch(false);
    EXPECT_EQ(frame(), (Lines{"Click cancelled 0"}));
}

TEST_F(InputActionTest, InitialStateCheckDecidesWhetherAHeldControlCounts) {
    // All of this is held and has passed through an update before the asset is enabled, so the
    // down edges are spent and only the initial state check can make a held control count.
    input.mouse().setButton(true);
    input.keyboard().setKey(Key::Space, true);
    input.mouse().setPosition({30, 40});
    input.update();
    asset.enable();
    // Read at once with the check, zero without it.
    EXPECT_EQ(position.readValue<glm::vec2>(), glm::vec2(30, 40));
    EXPECT_EQ(touch.action("RawPosition").readValue<glm::vec2>(), glm::vec2(0));
    record(click);
    record(touch.action("Held"));
    record(position);
    // The lines follow the order of the actions in kControls, not that of the record() calls.
    // Click is held too but has no check, so it stays silent.
    EXPECT_EQ(frame(), (Lines{"Position started 30,40", "Position performed 30,40",
                              "Held started 1", "Held performed 1"}));
    input.mouse().setButton(false);
    input.keyboard().setKey(Key::Space, false);
    EXPECT_EQ(frame(), (Lines{"Held cancelled 0"})) << "Click never started";
    input.mouse().setButton(true);
    // Click has now seen a release, so this press is a fresh one and starts it.
    EXPECT_EQ(frame(), (Lines{"Click started 1", "Click performed 1"}));
}

TEST_F(InputActionTest, ValueFollowsTheControlThatMovedLast) {
    input.mouse().setPosition({5, 5});
    asset.enable();
    record(position);
    // This frame starts the action at 5,5, which is why the moves below give performed without
    // another started.
    frame();
    input.touchscreen().setPrimaryTouchPosition({100, 200});
    EXPECT_EQ(frame(), (Lines{"Position performed 100,200"}));
    EXPECT_EQ(frame(), Lines{}) << "no change, no event";
    input.mouse().setPosition({7, 8});
    EXPECT_EQ(frame(), (Lines{"Position performed 7,8"}));
    input.mouse().setPosition({0, 0});
    // Zero is the resting value of a Vector2 action: reaching 0,0 cancels it, and the next
    // non-zero position starts it anew.
    EXPECT_EQ(frame(), (Lines{"Position cancelled 0,0"}));
    input.touchscreen().setPrimaryTouchPosition({1, 2});
    EXPECT_EQ(frame(), (Lines{"Position started 1,2", "Position performed 1,2"}));
}

TEST_F(InputActionTest, DisabledActionsReadZeroAndFireNothing) {
    record(click);
    record(position);
    input.mouse().setPosition({3, 4});
    input.mouse().setButton(true);
    EXPECT_EQ(frame(), Lines{});
    EXPECT_EQ(click.readValue<float>(), 0.0f);
    EXPECT_EQ(position.readValue<glm::vec2>(), glm::vec2(0));
    EXPECT_EQ(click.phase(), InputAction::Phase::Disabled);

    asset.enable();
    // Position has the initial state check, so it starts here from the resting 3,4; its lines are
    // not compared.
    frame();
    asset.disable();
    input.mouse().setButton(false);
    EXPECT_EQ(frame(), Lines{}) << "disabling while held does not cancel";
    EXPECT_EQ(position.readValue<glm::vec2>(), glm::vec2(0));
}

TEST_F(InputActionTest, ACallbackThatDisablesTheAssetEndsThisFramesEvents) {
    asset.enable();
    record(click);
    record(touch.action("Held"));
    // The lock: a click callback switches the whole asset off.
    click.started().addListener(&asset,
                                [&](const InputAction::CallbackContext&) { asset.disable(); });
    input.mouse().setButton(true);
    // Held comes after Click in the map and goes down in the same frame, so its silence shows that
    // disabling also stops the actions still to come.
    input.keyboard().setKey(Key::Space, true);
    EXPECT_EQ(frame(), (Lines{"Click started 1"})) << "no performed, no later action";
    EXPECT_EQ(frame(), Lines{});
}

TEST_F(InputActionTest, DisablingAndEnablingInsideACallbackDropsTheRestOfThatPress) {
    asset.enable();
    record(click);
    // The action ends up enabled, but the press under way is forgotten, so performed must not
    // follow. Without the initial state check, the button that is still down does not start it
    // again either, and the value reads 0.
    click.started().addListener(&asset, [&](const InputAction::CallbackContext&) {
        asset.disable();
        asset.enable();
    });
    input.mouse().setButton(true);
    EXPECT_EQ(frame(), (Lines{"Click started 1"}));
    EXPECT_TRUE(click.enabled());
    EXPECT_EQ(frame(), Lines{}) << "the held button waits to be pressed again";
    EXPECT_EQ(click.readValue<float>(), 0.0f);
}

TEST_F(InputActionTest, ReadingTheWrongTypeIsAProgrammingError) {
    EXPECT_THROW((void)click.readValue<glm::vec2>(), std::logic_error);
    // EXPECT_THROW does not compare the message, hence the try block; FAIL ends the test if
    // nothing is thrown.
    try {
        (void)position.readValue<float>();
        FAIL() << "expected a throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "InputAction::readValue: action \"Position\" does not hold a "
                               "float; read it as glm::vec2");
    }
}

} // namespace
