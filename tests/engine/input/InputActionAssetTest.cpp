/*
 * Takes an action asset parsed from a two-map JSON text through lookup, enabling and lifetime. The
 * find calls answer null for an unknown name, while the calls that return a reference throw a
 * message naming the asset and the missing item. Input goes in through the devices and reaches the
 * listeners during the input system's update, for those maps that are enabled at that time.
 */
#include "engine/input/InputActionAsset.hpp"
#include "engine/input/InputSystem.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

constexpr const char* kTwoMaps = R"({"maps": [
  {"name": "TouchScreen", "actions": [
    {"name": "Click", "type": "Button", "bindings": ["<Mouse>/leftButton"]}]},
  {"name": "DEBUG", "actions": [
    {"name": "MoveDown", "type": "Button", "bindings": ["<Keyboard>/numpad2"]}]}]})";

// Any exception other than out_of_range escapes and fails the test; no exception gives a marker
// text that equals none of the expected messages.
template <class F> std::string messageOf(F&& f) {
    try {
        f();
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    return "no throw";
}

TEST(InputActionAssetTest, FindsMapsAndActionsByNameOrNamesWhatIsMissing) {
    InputSystem input;
    InputActionAsset asset(input, "Controls", kTwoMaps);
    EXPECT_EQ(asset.findActionMap("DEBUG"), asset.maps()[1].get());
    // Lookup is case-sensitive, so this spelling misses.
    EXPECT_EQ(asset.findActionMap("Debug"), nullptr);
    InputActionMap& touch = asset.actionMap("TouchScreen");
    EXPECT_EQ(&touch.action("Click"), touch.findAction("Click"));
    EXPECT_EQ(&touch.action("Click").map(), &touch);
    EXPECT_EQ(touch.findAction("MoveDown"), nullptr);
    EXPECT_EQ(messageOf([&] { (void)asset.actionMap("Menu"); }),
              "InputActionAsset::actionMap: Controls has no map \"Menu\"");
    EXPECT_EQ(messageOf([&] { (void)touch.action("Position"); }),
              "InputActionMap::action: Controls has no action \"Position\" in map \"TouchScreen\"");
}

TEST(InputActionAssetTest, MapsStartDisabledAndSwitchOnAloneOrTogether) {
    InputSystem input;
    InputActionAsset asset(input, "Controls", kTwoMaps);
    InputActionMap& touch = asset.actionMap("TouchScreen");
    InputActionMap& debug = asset.actionMap("DEBUG");
    int clicks = 0, moves = 0;
    touch.action("Click").performed().addListener(&asset, [&](const auto&) { ++clicks; });
    debug.action("MoveDown").performed().addListener(&asset, [&](const auto&) { ++moves; });
    // The second update leaves both controls up again, so that each tap is a fresh press. The
    // listeners hear only performed, so one tap adds at most 1 to each counter.
    auto tap = [&] {
        input.mouse().setButton(true);
        input.keyboard().setKey(Key::Numpad2, true);
        input.update();
        input.mouse().setButton(false);
        input.keyboard().setKey(Key::Numpad2, false);
        input.update();
    };
    EXPECT_FALSE(asset.enabled());
    tap();
    EXPECT_EQ(clicks + moves, 0);

    debug.enable();
    EXPECT_FALSE(asset.enabled()) << "only when every map is on";
    EXPECT_FALSE(touch.action("Click").enabled());
    tap();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(moves, 1);

    asset.enable();
    EXPECT_TRUE(asset.enabled());
    tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(moves, 2);

    asset.disable();
    EXPECT_FALSE(debug.enabled());
    tap();
    // Still 1 click and 2 moves, the totals from before the asset was disabled.
    EXPECT_EQ(clicks + moves, 3);
}

TEST(InputActionAssetTest, RegistersWithTheInputSystemForItsLifetime) {
    InputSystem input;
    auto asset = std::make_unique<InputActionAsset>(input, "Controls", kTwoMaps);
    EXPECT_EQ(input.assetCount(), 1u);
    EXPECT_THROW(InputActionAsset(input, "Broken", "{"), InputDescriptionError);
    EXPECT_EQ(input.assetCount(), 1u) << "a bad description registers nothing";
    asset.reset();
    EXPECT_EQ(input.assetCount(), 0u);
    // With the asset gone, an update must run without reaching for it.
    input.update();
}

} // namespace
