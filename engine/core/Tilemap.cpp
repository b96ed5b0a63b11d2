/*
 * Keeps tiles in an ordered map where clearing a cell removes its entry, so lookups there give
 * null.
 */
#include "engine/core/Tilemap.hpp"

namespace engine {

void Tilemap::setTile(const glm::ivec3& cell, std::unique_ptr<Tile> tile) {
    if (tile)
        m_tiles[cell] = std::move(tile);
    else
        m_tiles.erase(cell);
}

Tile* Tilemap::tile(const glm::ivec3& cell) const {
    const auto it = m_tiles.find(cell);
    return it == m_tiles.end() ? nullptr : it->second.get();
}

} // namespace engine
