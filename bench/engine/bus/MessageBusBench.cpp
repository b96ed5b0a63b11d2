#include "engine/bus/MessageBus.hpp"

#include <benchmark/benchmark.h>

namespace {

struct Counter {
    int hits = 0;
    void onPing(bool b) { hits += b ? 1 : 0; }
};

// One broadcast to five listeners, the size of the busiest event in the game.
void BM_BroadcastToFiveListeners(benchmark::State& state) {
    engine::MessageBus bus;
    Counter counters[5];
    for (auto& c : counters)
        bus.addListener("LockInput", &c, &Counter::onPing);
    for (auto _ : state)
        bus.broadcast("LockInput", true);
    benchmark::DoNotOptimize(counters[0].hits);
}
BENCHMARK(BM_BroadcastToFiveListeners);

} // namespace
