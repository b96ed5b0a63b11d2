
#include "bench/game/BenchGame.hpp"

#include <benchmark/benchmark.h>

namespace {

// One whole move on the 5 x 6 board: press, drag over five 5s, release, the merge, the fall,
// the refill, the end checks and the save, until the board has settled again.
void BM_WholeMove(benchmark::State& state) {
    BenchGame game;
    game.startGame();
    game.settle();
    const std::vector<glm::ivec2> chain{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchGame::Rows rows = BenchGame::quietBoard(11);
        for (glm::ivec2 cell : chain)
            BenchGame::put(rows, cell, 5);
        BenchGame::put(rows, {3, 5}, 1); // a move stays left, so the game is never lost
        BenchGame::put(rows, {4, 5}, 1);
        game.setBoard(rows);
        const std::int64_t start = game.scene().time().frameCount;
        state.ResumeTiming();

        game.drag(chain);
        game.settle();
        frames += game.scene().time().frameCount - start;
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_WholeMove)->Unit(benchmark::kMillisecond);
