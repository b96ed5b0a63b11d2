/*
 * Feeds simulated touch and mouse input through the generated-style action wrapper and records
 * which callbacks arrive. Device changes are set first and take effect at the following update, so
 * every press or release has its own update call.
 */
#include "game/chain/Controls.hpp"

#include "engine/input/InputActionAsset.hpp"
#include "engine/input/InputSystem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Recorder : Controls::ITouchScreenActions {
    std::vector<std::string> calls;
    void OnPosition(const Controls::CallbackContext&) override { calls.push_back("Position"); }
    // The phase goes into the text as its number, so one list checks both the order and the kind
    // of calls.
    void OnClick(const Controls::CallbackContext& c) override {
        calls.push_back("Click" + std::to_string(static_cast<int>(c.phase())));
    }
};

} // namespace

TEST(ControlsTest, MouseAndPrimaryTouchDriveTheSameClickThroughTheRegisteredCallbacks) {
    engine::InputSystem input;
    Controls controls(input);
    EXPECT_FALSE(controls.TouchScreen().enabled());
    EXPECT_FALSE(controls.DEBUG().enabled());
    controls.Enable();

    Recorder first, second;
    controls.TouchScreen().SetCallbacks(&first);
    controls.TouchScreen().SetCallbacks(&second); // the first one is taken off again
    input.touchscreen().setPrimaryTouch(true);
    input.update();
    EXPECT_EQ(controls.TouchScreen().Click().readValue<float>(), 1.0f);
    input.touchscreen().setPrimaryTouch(false);
    input.update();
    input.mouse().setButton(true);
    input.update();
    EXPECT_TRUE(first.calls.empty());
    using Phase = engine::InputAction::Phase;
    const auto click = [](Phase p) { return "Click" + std::to_string(static_cast<int>(p)); };
    // Touch down gives Started and Performed, touch up gives Cancelled, and the mouse press adds
    // Started and Performed again.
    EXPECT_EQ(second.calls,
              (std::vector<std::string>{click(Phase::Started), click(Phase::Performed),
                                        click(Phase::Cancelled), click(Phase::Started),
                                        click(Phase::Performed)}));
    // The mouse is still down here, so its release would add a sixth call if the recorder were
    // still registered.
    controls.TouchScreen().SetCallbacks(nullptr);
    input.mouse().setButton(false);
    input.update();
    EXPECT_EQ(second.calls.size(), 5u);
}
