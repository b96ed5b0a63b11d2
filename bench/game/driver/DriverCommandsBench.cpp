#include "game/driver/DriverCommands.hpp"

#include "engine/core/Scene.hpp"
#include "game/driver/DriverProtocol.hpp"
#include "game/driver/HeadlessGame.hpp"
#include "game/driver/ScratchFolder.hpp"
#include "game/flow/Encryptor.hpp"
#include "game/flow/GameManager.hpp"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

// A loaded game with the driver's commands on a scratch data folder whose save file says the
// tutorial is done, so the game starts in normal play; it records events and log as
// numchain --driver does.
struct DriverBench {
    const ScratchFolder data;
    const bool tutorialDone = skipTutorial(data);
    // The commands own the game and keep its context current, as a driver session's do.
    DriverCommands commands{settings(data)};
    HeadlessGame& game = commands.game();
    DriverProtocol protocol;

    DriverBench() { commands.install(protocol); }

    // Null when the game did not load or plays the tutorial after all.
    [[nodiscard]] const char* problem() {
        if (!game.loaded())
            return "the game did not load";
        return game.gameManager().TutorialLevel().isTutorial ? "the game plays the tutorial"
                                                             : nullptr;
    }

    static bool skipTutorial(const ScratchFolder& folder) {
        std::ofstream(folder.path() + "/krelpp") << Encryptor::EncryptBase64(
            R"({"Winned":false,"Points":0,"BestPoints":0,"Level":0,"tutorialLevel":1000,)"
            R"("SaveExists":false,"Grid":[],"appQuitTime":0.0})");
        return true;
    }

    static HeadlessGame::Settings settings(const ScratchFolder& folder) {
        HeadlessGame::Settings s;
        s.dataFolder = folder.path();
        s.assetsFolder = NUMCHAIN_SOURCE_DIR "/assets";
        s.recording.echoLog = false;
        return s;
    }
};

// Frames of a settled board through the protocol, one request of 60 frames (a second of game
// time) per iteration, recording events and log as numchain --driver does.
void BM_DriverSecondOfSettledPlay(benchmark::State& state) {
    DriverBench b;
    if (const char* problem = b.problem()) {
        state.SkipWithError(problem);
        return;
    }
    benchmark::DoNotOptimize(b.protocol.handle(R"({"cmd":"settle"})"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.protocol.handle(R"({"cmd":"frames","count":60})"));
        (void)b.game.takeEvents();
    }
    state.counters["frames"] = benchmark::Counter(60.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DriverSecondOfSettledPlay)->Unit(benchmark::kMicrosecond);

// A whole move through the protocol, from the press to the settled board: a one-tile chain of
// a 2, which the game rejects with a shake and then runs its fall, refill, end checks and save
// as after every release. The board keeps a pair of 1s, so the game never ends.
void BM_DriverRejectedMove(benchmark::State& state) {
    DriverBench b;
    if (const char* problem = b.problem()) {
        state.SkipWithError(problem);
        return;
    }
    nlohmann::json board = nlohmann::json::array();
    for (int x = 0; x < 5; ++x) {
        nlohmann::json& column = board.emplace_back(nlohmann::json::array());
        for (int y = 0; y < 6; ++y)
            column.push_back(2 + (y % 2 == 0 ? 0 : 2) + x % 2);
    }
    board[3][5] = board[4][5] = 1;
    benchmark::DoNotOptimize(b.protocol.handle(R"({"cmd":"settle"})"));
    benchmark::DoNotOptimize(
        b.protocol.handle(nlohmann::json{{"cmd", "set_board"}, {"board", board}}.dump()));
    const std::int64_t firstFrame = b.game.frameCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.protocol.handle(R"({"cmd":"drag","cells":[[0,0]]})"));
        benchmark::DoNotOptimize(b.protocol.handle(R"({"cmd":"settle"})"));
        (void)b.game.takeEvents();
    }
    state.counters["frames"] = benchmark::Counter(
        static_cast<double>(b.game.frameCount() - firstFrame), benchmark::Counter::kIsRate);
    state.counters["moves"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DriverRejectedMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
