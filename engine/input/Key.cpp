#include "engine/input/Key.hpp"

#include <array>
#include <string>

namespace engine {

namespace {

// Names in enum order, built once: the runs (letters, digits, function keys, numpad) are
// generated so that they cannot drift from the enum.
const std::array<std::string, kKeyCount>& names() {
    static const std::array<std::string, kKeyCount> table = [] {
        std::array<std::string, kKeyCount> t;
        std::size_t i = 0;
        t[i++] = "none";
        for (char c = 'a'; c <= 'z'; ++c)
            t[i++] = std::string(1, c);
        for (int d = 0; d <= 9; ++d)
            t[i++] = "digit" + std::to_string(d);
        for (const char* n :
             {"upArrow", "downArrow", "leftArrow", "rightArrow", "space", "enter", "escape"})
            t[i++] = n;
        for (int f = 1; f <= 12; ++f)
            t[i++] = "f" + std::to_string(f);
        for (int d = 0; d <= 9; ++d)
            t[i++] = "numpad" + std::to_string(d);
        return t;
    }();
    return table;
}

} // namespace

std::string_view keyName(Key key) {
    return names()[static_cast<std::size_t>(key)];
}

std::optional<Key> keyFromName(std::string_view name) {
    const auto& t = names();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] == name)
            return static_cast<Key>(i);
    return std::nullopt;
}

} // namespace engine
