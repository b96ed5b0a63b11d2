/*
 * Checks that a tilemap cell holds at most one tile: setting a cell replaces what was there,
 * setting null empties it, and a typed lookup gives null when the tile is of another type.
 */
#include "engine/core/Tilemap.hpp"

#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Grass : engine::Tile {};
struct Stone : engine::Tile {};

TEST(TilemapTest, CellsHoldOneTileEachAndAnswerByType) {
    engine::Scene scene;
    auto& map = scene.createObject("map").addComponent<engine::Tilemap>();
    map.setTile({1, 2, 0}, std::make_unique<Grass>());
    EXPECT_NE(map.getTile<Grass>({1, 2, 0}), nullptr);
    EXPECT_EQ(map.getTile<Stone>({1, 2, 0}), nullptr);
    // Only the third coordinate differs, which already makes it another, empty cell.
    EXPECT_EQ(map.tile({1, 2, 1}), nullptr);

    map.setTile({1, 2, 0}, std::make_unique<Stone>());
    EXPECT_EQ(map.getTile<Grass>({1, 2, 0}), nullptr);
    EXPECT_NE(map.getTile<Stone>({1, 2, 0}), nullptr);

    map.setTile({1, 2, 0}, nullptr);
    EXPECT_EQ(map.tile({1, 2, 0}), nullptr);
}

} // namespace
