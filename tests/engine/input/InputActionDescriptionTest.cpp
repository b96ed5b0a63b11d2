/*
 * Feeds JSON texts to the description parser. Good text becomes maps that hold actions that hold
 * bindings, in the order written; bad text throws an InputDescriptionError. Its message starts
 * with the asset name passed in, then gives a path such as maps[0].actions[1].type to the faulty
 * member where there is one, then what is wrong. The error cases are rows of one table, so another
 * rule needs only another row.
 */
#include "engine/input/InputActionDescription.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Wraps one action into a one-map description.
std::string withAction(const std::string& action) {
    // The text is spliced into the actions array, so a comma-separated list of actions works too.
    // The first one lands at maps[0].actions[0], the path that the expected messages use.
    return R"({"maps": [{"name": "TouchScreen", "actions": [)" + action + "]}]}";
}

TEST(InputActionDescriptionTest, ReadsMapsActionsAndBindings) {
    const auto maps = parseInputActionDescription("Controls", R"({"maps": [
      {"name": "TouchScreen", "actions": [
        {"name": "Position", "type": "Value", "controlType": "Vector2", "initialStateCheck": true,
         "bindings": ["<Mouse>/position", "<Touchscreen>/primaryTouch/position"]},
        {"name": "Click", "type": "Button", "bindings": ["<Touchscreen>/primaryTouch/press"]}]},
      {"name": "DEBUG", "actions": [
        {"name": "MoveDown", "type": "Button", "bindings": ["<Keyboard>/numpad2"]}]}]})");
    // The size checks before an index are ASSERTs, because going on with a short vector would read
    // past its end.
    ASSERT_EQ(maps.size(), 2u);
    ASSERT_EQ(maps[0].actions.size(), 2u);
    const InputActionDescription& position = maps[0].actions[0];
    EXPECT_EQ(position.type, InputActionType::Value);
    EXPECT_EQ(position.controlType, InputControlType::Vector2);
    EXPECT_TRUE(position.initialStateCheck);
    ASSERT_EQ(position.bindings.size(), 2u);
    EXPECT_EQ(position.bindings[1].path(), "<Touchscreen>/primaryTouch/position");
    const InputActionDescription& click = maps[0].actions[1];
    // Click states neither member in the JSON: a Button action takes the button control type by
    // itself, and the initial state check is off unless asked for.
    EXPECT_EQ(click.controlType, InputControlType::Button);
    EXPECT_FALSE(click.initialStateCheck);
    const InputActionDescription& moveDown = maps[1].actions[0];
    ASSERT_EQ(moveDown.bindings.size(), 1u);
    // The path is already resolved into a source and a key when parsing ends, so numpad2 is held
    // as Key::Numpad2 and not just as text.
    EXPECT_EQ(moveDown.bindings[0].source(), InputControl::Source::KeyboardKey);
    EXPECT_EQ(moveDown.bindings[0].key(), Key::Numpad2);
}

TEST(InputActionDescriptionTest, ABadDescriptionThrowsOneErrorNamingTheMember) {
    // A well-formed action to build rows from. Its empty bindings array draws no complaint, so the
    // error in such a row comes from the part added to it, at actions[1].
    const std::string click = R"({"name": "Click", "type": "Button", "bindings": []})";
    // The message is compared whole, so new wording in the parser must be copied here. The json
    // member is a std::string because many rows build it at run time with withAction. The spelling
    // intialStateCheck in one row is the input under test: an unknown member is refused, not
    // ignored.
    struct Case {
        const char* name;
        std::string json;
        const char* message;
    } cases[] = {
        {"not JSON", "{\"maps\": [", "Controls: not valid JSON"},
        {"root not an object", "[]", "Controls: expected an object"},
        {"no maps", "{}", "Controls: maps: missing"},
        {"maps not an array", R"({"maps": {}})", "Controls: maps: expected an array"},
        {"map not an object", R"({"maps": [1]})", "Controls: maps[0]: expected an object"},
        {"map without a name", R"({"maps": [{"actions": []}]})", "Controls: maps[0].name: missing"},
        {"empty map name", R"({"maps": [{"name": "", "actions": []}]})",
         "Controls: maps[0].name: expected a non-empty string"},
        {"duplicate map",
         R"({"maps": [{"name": "A", "actions": []}, {"name": "A", "actions": []}]})",
         "Controls: maps[1].name: a map named \"A\" exists already"},
        {"bad action type",
         withAction(click + R"(, {"name": "Tap", "type": "Press", "bindings": []})"),
         "Controls: maps[0].actions[1].type: expected \"Value\" or \"Button\""},
        {"misspelt member",
         withAction(
             R"({"name": "Click", "type": "Button", "intialStateCheck": true, "bindings": []})"),
         "Controls: maps[0].actions[0].intialStateCheck: unknown member"},
        {"flag not a bool",
         withAction(
             R"({"name": "Click", "type": "Button", "initialStateCheck": 1, "bindings": []})"),
         "Controls: maps[0].actions[0].initialStateCheck: expected true or false"},
        {"value without control type",
         withAction(R"({"name": "P", "type": "Value", "bindings": []})"),
         "Controls: maps[0].actions[0].controlType: missing (a Value action needs \"Button\" or "
         "\"Vector2\")"},
        {"button reading a 2-vector",
         withAction(R"({"name": "P", "type": "Button", "controlType": "Vector2", "bindings": []})"),
         "Controls: maps[0].actions[0].controlType: a Button action reads a button; use \"Button\" "
         "or leave it out"},
        {"duplicate action", withAction(click + ", " + click),
         "Controls: maps[0].actions[1].name: an action named \"Click\" exists already in this map"},
        {"unknown control",
         withAction(R"({"name": "Click", "type": "Button", "bindings": ["<Mouse>/rightButton"]})"),
         "Controls: maps[0].actions[0].bindings[0]: unknown control path \"<Mouse>/rightButton\""},
        {"unknown key",
         withAction(R"({"name": "Click", "type": "Button", "bindings": ["<Keyboard>/none"]})"),
         "Controls: maps[0].actions[0].bindings[0]: unknown control path \"<Keyboard>/none\""},
        {"binding not a string",
         withAction(R"({"name": "Click", "type": "Button", "bindings": [3]})"),
         "Controls: maps[0].actions[0].bindings[0]: expected a control path string"},
        {"position bound to a button action",
         withAction(R"({"name": "Click", "type": "Button", "bindings": ["<Mouse>/position"]})"),
         "Controls: maps[0].actions[0].bindings[0]: \"<Mouse>/position\" is a 2-vector, which does "
         "not fit the action's control type"},
    };
    for (const Case& c : cases) {
        // Puts the row's name into the output of a failure, which otherwise would show the same
        // source line for all rows.
        SCOPED_TRACE(c.name);
        try {
            (void)parseInputActionDescription("Controls", c.json);
            // Reached only when the parser accepted the text; without it, a row that throws
            // nothing would pass.
            ADD_FAILURE() << "no error";
        } catch (const InputDescriptionError& e) {
            // Made a std::string because EXPECT_EQ on two char pointers would compare addresses,
            // not text.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

} // namespace
