#pragma once

#include <string>
#include <string_view>

namespace engine {

// A readable name of T for error messages ("bool", "GameState", "TutorialLevelSO*").
template <class T> [[nodiscard]] std::string typeName() {
    std::string_view f = __PRETTY_FUNCTION__;
    const auto start = f.find("T = ") + 4;
    auto end = f.find_first_of(";]", start);
    std::string name(f.substr(start, end - start));
    // Drop namespaces for brevity: "engine::Foo" -> "Foo".
    for (auto pos = name.find("::"); pos != std::string::npos; pos = name.find("::")) {
        auto begin = name.find_last_of(" <,(*&", pos);
        begin = begin == std::string::npos ? 0 : begin + 1;
        name.erase(begin, pos + 2 - begin);
    }
    return name;
}

template <class... Ts> [[nodiscard]] std::string typeList() {
    std::string out = "(";
    bool first = true;
    ((out += (first ? "" : ", ") + typeName<Ts>(), first = false), ...);
    return out + ")";
}

} // namespace engine
