#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// True for a JSON integer that fits a signed 32-bit int (1.0 and 3e9 do not).
[[nodiscard]] bool isInt32(const nlohmann::json& value);
// True for a JSON number that a float holds without overflow (1e39 does not): converting one
// beyond it is undefined.
[[nodiscard]] bool isFloat(const nlohmann::json& value);

} // namespace engine
