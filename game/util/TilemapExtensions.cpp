/*
 * Counts by testing the tile in each cell of the header's walk, so an empty size gives 0.
 */
#include "game/util/TilemapExtensions.hpp"

namespace TilemapExtensions {

std::int32_t GetNumberOfTiles(const engine::Tilemap& tilemap) {
    std::int32_t count = 0;
    detail::forEachCell(tilemap, [&](const glm::ivec3& cell) {
        if (tilemap.tile(cell))
            ++count;
    });
    return count;
}

} // namespace TilemapExtensions
