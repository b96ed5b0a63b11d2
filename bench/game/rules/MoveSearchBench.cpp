#include "game/rules/MoveSearch.hpp"

#include "tests/support/CraftedBoards.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One search of each board per iteration, the boards taken in turn; the counters say what the
// last search answered (0 no, 1 yes, 2 undecided) and how much of its budget it used.
void searchBoards(benchmark::State& state, const std::vector<Board>& boards) {
    MoveSearch search;
    std::size_t next = 0;
    MoveSearch::Answer answer = MoveSearch::Answer::No;
    std::int64_t work = 0;
    for (auto _ : state) {
        answer = search.Search(boards[next]);
        work = std::max(work, search.Work());
        benchmark::DoNotOptimize(answer);
        next = (next + 1) % boards.size();
    }
    state.counters["answer"] = static_cast<double>(answer);
    state.counters["maxWork"] = static_cast<double>(work);
}

// Fishbones at the length of their longest path (a chain exists) and one above (none), and
// the sizes the game once took seconds or minutes on.
void BM_Fishbone(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const int over = static_cast<int>(state.range(2));
    const int value = state.range(3) != 0
                          ? static_cast<int>(state.range(3))
                          : CraftedBoards::fishboneLongestPath(width, height) + over;
    state.SetLabel("V=" + std::to_string(value));
    searchBoards(state, {CraftedBoards::fishbone(width, height, value)});
}
BENCHMARK(BM_Fishbone)
    ->ArgNames({"w", "h", "over", "V"})
    ->Args({17, 16, 0, 52})
    ->Args({21, 20, 0, 60})
    ->Args({17, 16, 0, 0})
    ->Args({17, 16, 1, 0})
    ->Args({51, 50, 0, 0})
    ->Args({51, 50, 1, 0})
    ->Args({101, 100, 0, 0})
    ->Args({101, 100, 1, 0})
    ->Args({200, 200, 0, 0})
    ->Args({200, 200, 1, 0})
    ->Unit(benchmark::kMicrosecond);

// Chains of loops of one value V, V a cell short of the group: no chain, and only a search of
// every choice of loops could tell; the search gives up on its budget.
void BM_ChainOfLoops(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    Board board = CraftedBoards::chainOfLoops(width, height, 1);
    int cells = 0;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            cells += board.value({x, y}) == 1 ? 1 : 0;
    const int value = cells - 1;
    state.SetLabel("V=" + std::to_string(value));
    searchBoards(state, {CraftedBoards::chainOfLoops(width, height, value)});
}
BENCHMARK(BM_ChainOfLoops)
    ->ArgNames({"w", "h"})
    ->Args({7, 41})
    ->Args({21, 81})
    ->Args({200, 200})
    ->Unit(benchmark::kMicrosecond);

// Random boards of values drawn from [low, high), 64 of them in turn.
void BM_RandomBoards(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    std::vector<Board> boards;
    for (std::uint64_t seed = 1; seed <= 64; ++seed)
        boards.push_back(CraftedBoards::random(width, height, static_cast<int>(state.range(2)),
                                               static_cast<int>(state.range(3)), seed));
    searchBoards(state, boards);
}
BENCHMARK(BM_RandomBoards)
    ->ArgNames({"w", "h", "low", "high"})
    ->Args({7, 8, 4, 7})
    ->Args({200, 200, 4, 7})
    ->Args({200, 200, 1, 10})
    ->Args({200, 200, 2, 100})
    ->Unit(benchmark::kMicrosecond);

// One value everywhere: a chain through every cell, and one cell too many.
void BM_OneValue(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const int value = size * size + static_cast<int>(state.range(1));
    Board board(size, size);
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            board.set({x, y}, value);
    searchBoards(state, {board});
}
BENCHMARK(BM_OneValue)
    ->ArgNames({"size", "over"})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
