#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Tile.hpp"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <tuple>

namespace engine {

// A small 2D grid of tiles on a scene object. Cells are integer (x, y, z); layer z = 0 is the
// map itself. The bounds (origin and size in cells) are set by whoever fills the map and are
// not derived from the tiles, so a tile may lie outside them. The map owns its tiles.
class Tilemap : public Component {
public:
    [[nodiscard]] const glm::ivec3& origin() const { return m_origin; }
    void setOrigin(const glm::ivec3& origin) { m_origin = origin; }
    // Width and height in cells.
    [[nodiscard]] const glm::ivec2& size() const { return m_size; }
    void setSize(const glm::ivec2& size) { m_size = size; }

    // Puts tile into cell, replacing what was there; nullptr clears the cell.
    void setTile(const glm::ivec3& cell, std::unique_ptr<Tile> tile);
    [[nodiscard]] Tile* tile(const glm::ivec3& cell) const;
    // The cell's tile as a T; nullptr for an empty cell or a tile of another type.
    template <class T> [[nodiscard]] T* getTile(const glm::ivec3& cell) const {
        return dynamic_cast<T*>(tile(cell));
    }

private:
    struct CellOrder {
        bool operator()(const glm::ivec3& a, const glm::ivec3& b) const {
            return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
        }
    };

    glm::ivec3 m_origin{0};
    glm::ivec2 m_size{0};
    std::map<glm::ivec3, std::unique_ptr<Tile>, CellOrder> m_tiles;
};

} // namespace engine
