#pragma once

#include "engine/core/Tilemap.hpp"

#include <cstdint>
#include <vector>

// Counting and collecting the tiles of a tile map within its bounds. Both walk the rows from
// the origin's y upward and each row from the origin's x rightward, always on layer z = 0
// whatever the origin's z.
namespace TilemapExtensions {

namespace detail {
template <class F> void forEachCell(const engine::Tilemap& tilemap, F&& f) {
    const glm::ivec3& o = tilemap.origin();
    const glm::ivec2& size = tilemap.size();
    for (int y = o.y; y < o.y + size.y; ++y)
        for (int x = o.x; x < o.x + size.x; ++x)
            f(glm::ivec3(x, y, 0));
}
} // namespace detail

// The number of occupied cells, whatever their tiles' types.
[[nodiscard]] std::int32_t GetNumberOfTiles(const engine::Tilemap& tilemap);

// The tiles of type T in walk order; cells with a tile of another type are skipped.
template <class T> [[nodiscard]] std::vector<T*> GetTiles(const engine::Tilemap& tilemap) {
    std::vector<T*> out;
    detail::forEachCell(tilemap, [&](const glm::ivec3& cell) {
        if (T* t = tilemap.getTile<T>(cell))
            out.push_back(t);
    });
    return out;
}

} // namespace TilemapExtensions
