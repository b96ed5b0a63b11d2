/*
 * Range checks made on the widest form of a JSON number, before a caller narrows it.
 */
#include "engine/assets/JsonInt.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace engine {

bool isInt32(const nlohmann::json& value) {
    // Unsigned values are compared as unsigned: read as int64_t, 18446744073709551615 would become
    // -1 and pass the range test below.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (!value.is_number_integer())
        return false;
    const auto v = value.get<std::int64_t>();
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

bool isFloat(const nlohmann::json& value) {
    if (!value.is_number())
        return false;
    const double d = value.get<double>();
    return d >= -std::numeric_limits<float>::max() && d <= std::numeric_limits<float>::max();
}

} // namespace engine
