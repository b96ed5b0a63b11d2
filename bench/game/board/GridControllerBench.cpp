#include "game/board/GridController.hpp"

#include "bench/game/BenchGame.hpp"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// No move anywhere, and every search runs as deep as the values allow: 3 x 3 blocks of 10s
// (nine tiles, one short of a chain) framed by lines whose neighbours never match.
int worstCaseValue(int x, int y) {
    if (x % 4 == 0 && y % 4 == 0)
        return 6;
    if (y % 4 == 0)
        return x % 2 == 1 ? 2 : 3;
    if (x % 4 == 0)
        return y % 2 == 1 ? 4 : 5;
    return 10;
}

// No move, and every group of 12s in a whole 6 x 6 square is as large as its value: a 3 x 3
// block of 12s with a one-tile arm off three of its corners (the longest path takes in two arms,
// 11 tiles), on a background of a value higher than any group can grow. Where a side of the
// board is not a multiple of 6, its edge cuts the last squares and their groups are smaller.
int deadEndsValue(int x, int y) {
    const int i = x % 6, j = y % 6;
    const bool block = i >= 1 && i <= 3 && j >= 1 && j <= 3;
    const bool arm = (i == 0 && j == 0) || (i == 0 && j == 4) || (i == 4 && j == 4);
    return block || arm ? 12 : 1000000;
}

void setBoard(BenchGame& game, int columns, int rows, int (*value)(int, int)) {
    BenchGame::Rows values(static_cast<std::size_t>(rows),
                           std::vector<int>(static_cast<std::size_t>(columns)));
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y)
            BenchGame::put(values, {x, y}, value(x, y));
    game.setBoard(values);
}

// One game per board size, built once: a 200 x 200 board is 40,000 tiles.
BenchGame& gameOfSize(int columns, int rows) {
    static std::map<std::pair<int, int>, std::unique_ptr<BenchGame>> games;
    auto& game = games[{columns, rows}];
    if (!game) {
        game = std::make_unique<BenchGame>(columns, rows);
        game->startGame();
    }
    return *game;
}

// value gives every cell's value of a board built to hold no move; none keeps the random board
// the game dealt.
void runCheckMovesExists(benchmark::State& state, int (*value)(int, int)) {
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    BenchGame& game = gameOfSize(columns, rows);
    if (value) {
        setBoard(game, columns, rows, value);
        if (game.grid().CheckMovesExists()) {
            state.SkipWithError("the board built to hold no move holds one");
            return;
        }
    }
    bool found = false;
    for (auto _ : state) {
        found = game.grid().CheckMovesExists();
        benchmark::DoNotOptimize(found);
    }
    state.counters["cells"] = columns * rows;
    state.counters["move"] = found ? 1 : 0;
    state.SetComplexityN(columns * rows);
}

void BM_CheckMovesExists_Random(benchmark::State& state) {
    runCheckMovesExists(state, nullptr);
}

void BM_CheckMovesExists_WorstCase(benchmark::State& state) {
    runCheckMovesExists(state, worstCaseValue);
}

void BM_CheckMovesExists_DeadEnds(benchmark::State& state) {
    runCheckMovesExists(state, deadEndsValue);
}

void boardSizes(benchmark::internal::Benchmark* b) {
    b->Args({5, 6})
        ->Args({10, 10})
        ->Args({25, 25})
        ->Args({50, 50})
        ->Args({100, 100})
        ->Args({200, 200});
}

} // namespace

BENCHMARK(BM_CheckMovesExists_Random)->Apply(boardSizes)->Complexity(benchmark::oN);
BENCHMARK(BM_CheckMovesExists_WorstCase)->Apply(boardSizes)->Complexity(benchmark::oN);
BENCHMARK(BM_CheckMovesExists_DeadEnds)->Apply(boardSizes)->Complexity(benchmark::oN);
