#pragma once

#include "tests/game/GameFixture.hpp"

// The tests' headless game, driven from a benchmark: the fixture's helpers made public, and an
// optional board size in place of the fixture's.
class BenchGame : public GameFixture {
public:
    // columns x rows for normal boards; 0 keeps the fixture's 5 x 6.
    explicit BenchGame(int columns = 0, int rows = 0);
    void TestBody() override {}

    using GameFixture::drag;
    using GameFixture::frames;
    using GameFixture::grid;
    using GameFixture::press;
    using GameFixture::put;
    using GameFixture::quietBoard;
    using GameFixture::Rows;
    using GameFixture::scene;
    using GameFixture::screenPoint;
    using GameFixture::setBoard;
    using GameFixture::settle;
    using GameFixture::startGame;
    using GameFixture::tile;
};
