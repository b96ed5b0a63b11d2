#include "game/driver/DriverCommands.hpp"
#include "game/driver/DriverProtocol.hpp"
#include "game/driver/HeadlessGame.hpp"

#include "tests/support/TempFolder.hpp"

#include <benchmark/benchmark.h>

namespace {

// Frames of a settled board through the protocol, one request of 60 frames (a second of game
// time) per iteration, recording events and log as numchain --driver does.
void BM_DriverSecondOfSettledPlay(benchmark::State& state) {
    TempFolder data;
    HeadlessGame::Settings settings;
    settings.dataFolder = data.path().string();
    settings.assetsFolder = NUMCHAIN_SOURCE_DIR "/assets";
    settings.echoLog = false;
    HeadlessGame game(settings);
    if (!game.loaded()) {
        state.SkipWithError("the game did not load");
        return;
    }
    DriverProtocol protocol;
    DriverCommands commands(game);
    commands.install(protocol);
    benchmark::DoNotOptimize(protocol.handle(R"({"cmd":"settle"})"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(protocol.handle(R"({"cmd":"frames","count":60})"));
        (void)game.takeEvents();
    }
    state.counters["frames"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DriverSecondOfSettledPlay)->Unit(benchmark::kMicrosecond);

} // namespace
