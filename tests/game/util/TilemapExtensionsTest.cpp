/*
 * Checks how TilemapExtensions walks a small map: which cells it visits, in what order, and which
 * tiles it collects or counts. The fixture sets the bounds, put places a tile with a name, and
 * tileNames turns the walk's result into strings that can be compared as a list.
 */
#include "game/util/TilemapExtensions.hpp"

#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct NamedTile : engine::Tile {
    explicit NamedTile(std::string n) : name(std::move(n)) {}
    std::string name;
};
struct OtherTile : engine::Tile {};

class TilemapExtensionsTest : public ::testing::Test {
protected:
    engine::Scene scene;
    // Needs the scene declared above it, since members are initialized in declaration order.
    engine::Tilemap& map = scene.createObject("map").addComponent<engine::Tilemap>();
    void SetUp() override {
        // x -2 ... 1, y -1 ... 1; the origin's z is ignored by the walk.
        map.setOrigin({-2, -1, 7});
        // The upper ends are exclusive: -2 + 4 is 2, so x = 2 is already outside.
        map.setSize({4, 3});
    }
    void put(glm::ivec3 cell, std::string name) {
        map.setTile(cell, std::make_unique<NamedTile>(std::move(name)));
    }
    [[nodiscard]] std::vector<std::string> tileNames() const {
        std::vector<std::string> out;
        for (const NamedTile* t : TilemapExtensions::GetTiles<NamedTile>(map))
            out.push_back(t->name);
        return out;
    }
};

TEST_F(TilemapExtensionsTest, WalksRowsFromTheBottomOnLayerZero) {
    // Placed out of order, so the expected list can only come from the walk: lower y first, then
    // lower x.
    put({0, 1, 0}, "top");
    put({1, -1, 0}, "bottom right");
    put({-1, 0, 0}, "middle");
    put({-2, -1, 0}, "bottom left");
    EXPECT_EQ(tileNames(),
              (std::vector<std::string>{"bottom left", "bottom right", "middle", "top"}));
    EXPECT_EQ(TilemapExtensions::GetNumberOfTiles(map), 4);
}

TEST_F(TilemapExtensionsTest, IgnoresCellsOutsideTheBoundsAndOtherLayers) {
    put({-2, -1, 0}, "inside");
    // These three lie one cell beyond an edge. The next tile sits on the origin's z of 7 and is
    // still skipped, because the walk stays on layer 0.
    put({2, 0, 0}, "right of the bounds");
    put({-3, 0, 0}, "left of the bounds");
    put({0, 2, 0}, "above the bounds");
    put({0, 0, 7}, "origin's layer");
    put({0, 0, 1}, "another layer");
    EXPECT_EQ(tileNames(), (std::vector<std::string>{"inside"}));
    EXPECT_EQ(TilemapExtensions::GetNumberOfTiles(map), 1);
}

TEST_F(TilemapExtensionsTest, TilesOfAnotherTypeCountButAreNotCollected) {
    put({0, 0, 0}, "named");
    map.setTile({1, 0, 0}, std::make_unique<OtherTile>());
    EXPECT_EQ(tileNames(), (std::vector<std::string>{"named"}));
    EXPECT_EQ(TilemapExtensions::GetNumberOfTiles(map), 2);
    EXPECT_EQ(TilemapExtensions::GetTiles<OtherTile>(map).size(), 1u);
}

} // namespace
