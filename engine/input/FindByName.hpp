#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// The first item whose name() matches, or none: the look-up shared by assets and maps.
template <class T>
[[nodiscard]] T* findByName(const std::vector<std::unique_ptr<T>>& items, std::string_view name) {
    for (const auto& item : items)
        if (item->name() == name)
            return item.get();
    return nullptr;
}

} // namespace engine
