/*
 * Tests the layer below the actions: raw device reports gather between updates, and an update
 * turns them into a pressed state plus went-down and went-up edges that last one frame. It also
 * checks that key names convert both ways, and that a callback may destroy another asset while the
 * update is still running.
 */
#include "engine/input/InputSystem.hpp"
#include "engine/input/InputActionAsset.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

TEST(InputSystemTest, RawEventsBecomeThisFramesEdges) {
    // The three results are independent of each other: {true, false} on a free button ends up not
    // pressed, yet shows both edges, while {true, true} shows no up edge, since repeating a state
    // is no change.
    struct Case {
        const char* name;
        bool heldBefore;
        std::vector<bool> events; // raw changes arriving before the frame
        bool pressed, wentDown, wentUp;
    } cases[] = {
        {"press", false, {true}, true, true, false},
        {"held, no news", true, {}, true, false, false},
        {"release", true, {false}, false, false, true},
        {"tap inside one frame", false, {true, false}, false, true, true},
        {"release and press again", true, {false, true}, true, true, true},
        {"repeated down reports", false, {true, true}, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputSystem input;
        Mouse& mouse = input.mouse();
        mouse.setButton(c.heldBefore);
        // Uses up the edge of the setup press, so that only the row's own events show after the
        // next update.
        input.update();
        for (bool e : c.events)
            mouse.setButton(e);
        input.update();
        EXPECT_EQ(mouse.leftButton().isPressed(), c.pressed);
        EXPECT_EQ(mouse.leftButton().wentDown(), c.wentDown);
        EXPECT_EQ(mouse.leftButton().wentUp(), c.wentUp);
    }
}

TEST(InputSystemTest, DevicesAreIndependent) {
    InputSystem input;
    input.touchscreen().setPrimaryTouchPosition({10, 20});
    input.touchscreen().setPrimaryTouch(true);
    input.keyboard().setKey(Key::Numpad2, true);
    // Reporting Key::None has no effect: it still reads as not down after the update.
    input.keyboard().setKey(Key::None, true);
    input.update();
    EXPECT_TRUE(input.touchscreen().primaryTouchPress().wentDown());
    EXPECT_EQ(input.touchscreen().primaryTouchPosition(), glm::vec2(10, 20));
    EXPECT_FALSE(input.mouse().leftButton().isPressed());
    EXPECT_TRUE(input.keyboard().wentDown(Key::Numpad2));
    EXPECT_FALSE(input.keyboard().isDown(Key::Numpad8));
    EXPECT_FALSE(input.keyboard().isDown(Key::None));
    // Nothing new arrives before this update, so the key stays down while its down edge expires.
    input.update();
    EXPECT_TRUE(input.keyboard().isDown(Key::Numpad2));
    EXPECT_FALSE(input.keyboard().wentDown(Key::Numpad2));
}

TEST(InputSystemTest, KeyNamesRoundTrip) {
    // Relies on the keys being numbered from 0 to kKeyCount - 1 without gaps. The lookup returns
    // an optional, and an empty one compares unequal to a key, so an unknown name fails here too.
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const Key k = static_cast<Key>(i);
        EXPECT_EQ(keyFromName(keyName(k)), k) << keyName(k);
    }
    EXPECT_EQ(keyName(Key::Numpad2), "numpad2");
    EXPECT_EQ(keyName(Key::F12), "f12");
    EXPECT_EQ(keyName(Key::Digit0), "digit0");
    // An unknown name gives an empty optional, not some fallback key.
    EXPECT_FALSE(keyFromName("numpad10").has_value());
}

// Both assets below use this text, so one mouse press concerns an action in each of them.
constexpr const char* kOneButton =
    R"({"maps": [{"name": "M", "actions": [
        {"name": "Press", "type": "Button", "bindings": ["<Mouse>/leftButton"]}]}]})";

TEST(InputSystemTest, AnAssetDestroyedByAnotherAssetsCallbackIsSkipped) {
    InputSystem input;
    auto first = std::make_unique<InputActionAsset>(input, "First", kOneButton);
    auto second = std::make_unique<InputActionAsset>(input, "Second", kOneButton);
    EXPECT_EQ(input.assetCount(), 2u);
    first->enable();
    second->enable();
    int secondFired = 0;
    // The asset made first is served first, and its callback frees the other while the update is
    // under way. The update must therefore notice the removal before it touches the second asset;
    // in the opposite order the second would already have fired.
    first->actionMap("M").action("Press").started().addListener(
        &input, [&](const InputAction::CallbackContext&) { second.reset(); });
    second->actionMap("M").action("Press").started().addListener(
        &input, [&](const InputAction::CallbackContext&) { ++secondFired; });
    input.mouse().setButton(true);
    input.update();
    EXPECT_EQ(secondFired, 0);
    EXPECT_EQ(input.assetCount(), 1u);
}

} // namespace
