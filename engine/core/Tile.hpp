#pragma once

namespace engine {

// Base of what a tile map holds in a cell. Game code derives its own tile kinds and asks a map
// for them by type (Tilemap::getTile<T>).
class Tile {
public:
    Tile() = default;
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;
    virtual ~Tile() = default;
};

} // namespace engine
