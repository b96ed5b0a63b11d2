#pragma once

#include "engine/input/InputControl.hpp"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A value action reports every change of its value; a button action goes down and up.
enum class InputActionType { Value, Button };
// What an action's value is: a button (read as a float, 0 or 1) or a 2-vector (a position).
enum class InputControlType { Button, Vector2 };

struct InputActionDescription {
    std::string name;
    InputActionType type = InputActionType::Button;
    InputControlType controlType = InputControlType::Button;
    // Read the bound controls' current state on enabling instead of waiting for a change.
    bool initialStateCheck = false;
    std::vector<InputControl> bindings;
};

struct InputActionMapDescription {
    std::string name;
    std::vector<InputActionDescription> actions;
};

// Thrown for a description that cannot be read; what() names the asset and the member, e.g.
// Controls: maps[0].actions[1].type: expected "Value" or "Button"
class InputDescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the JSON form of an action asset:
//   {"maps": [{"name": "TouchScreen", "actions": [
//       {"name": "Position", "type": "Value", "controlType": "Vector2",
//        "initialStateCheck": true,
//        "bindings": ["<Mouse>/position", "<Touchscreen>/primaryTouch/position"]},
//       {"name": "Click", "type": "Button", "bindings": ["<Mouse>/leftButton"]}]}]}
// "controlType" may be left out for button actions; "initialStateCheck" defaults to false.
// Unknown members are refused so that a misspelt one does not pass silently. assetName only
// labels the error messages.
[[nodiscard]] std::vector<InputActionMapDescription>
parseInputActionDescription(std::string_view assetName, std::string_view json);

} // namespace engine
