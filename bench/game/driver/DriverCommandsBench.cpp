#include "game/driver/DriverCommands.hpp"

#include "engine/core/Scene.hpp"
#include "game/board/GridController.hpp"
#include "game/driver/AutoplayBot.hpp"
#include "game/driver/DriverProtocol.hpp"
#include "game/driver/HeadlessGame.hpp"
#include "game/driver/ScratchFolder.hpp"
#include "game/flow/GameManager.hpp"

#include <benchmark/benchmark.h>

namespace {

// A loaded game with the driver's commands on a scratch data folder, its tutorial marked done
// before the first frame so that it starts in normal play; it records events and log as
// numchain --driver does.
struct DriverBench {
    const ScratchFolder data;
    // The commands own the game and keep its context current, as a driver session's do.
    DriverCommands commands{settings(data)};
    HeadlessGame& game = commands.game();
    DriverProtocol protocol;

    DriverBench() {
        if (game.loaded())
            AutoplayBot::skipTutorial(game);
        commands.install(protocol);
    }

    // Null when the game did not load or plays the tutorial after all.
    [[nodiscard]] const char* problem() {
        if (!game.loaded())
            return "the game did not load";
        return game.gameManager().TutorialLevel().isTutorial ? "the game plays the tutorial"
                                                             : nullptr;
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
    benchmark::DoNotOptimize(b.protocol.handle(R"({"cmd":"settle"})"));
    // The configured board's size, no two neighbours equal but the pair of 1s at the top right.
    const int columns = b.game.grid().Numbers().width();
    const int rows = b.game.grid().Numbers().height();
    nlohmann::json board = nlohmann::json::array();
    for (int x = 0; x < columns; ++x) {
        nlohmann::json& column = board.emplace_back(nlohmann::json::array());
        for (int y = 0; y < rows; ++y)
            column.push_back(2 + (y % 2 == 0 ? 0 : 2) + x % 2);
    }
    board[columns - 2][rows - 1] = board[columns - 1][rows - 1] = 1;
    const std::string reply =
        b.protocol.handle(nlohmann::json{{"cmd", "set_board"}, {"board", board}}.dump());
    if (nlohmann::json::parse(reply)["ok"] != true) {
        state.SkipWithError("set_board failed");
        return;
    }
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
