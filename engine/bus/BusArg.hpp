#pragma once

#include "engine/core/TypeName.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace engine {

// One payload argument as a recorder of the bus sees it (the automation driver's event log):
// nothing, a flag, an integer, a number or a text.
using BusArg = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string>;

// Numbers, flags and enums convert on their own; a game type gets a toBusArg overload found by
// argument-dependent lookup; anything else is recorded by its type's name.
template <class T> BusArg busArg(const T& value) {
    if constexpr (requires { toBusArg(value); })
        return toBusArg(value);
    else if constexpr (std::is_same_v<T, bool>)
        return value;
    else if constexpr (std::is_integral_v<T>)
        return static_cast<std::int64_t>(value);
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(value);
    else if constexpr (std::is_enum_v<T>)
        return static_cast<std::int64_t>(value);
    else
        return typeName<T>();
}

} // namespace engine
