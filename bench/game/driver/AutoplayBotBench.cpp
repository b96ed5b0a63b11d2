#include "game/driver/AutoplayBot.hpp"
#include "game/driver/HeadlessGame.hpp"
#include "game/driver/ScratchFolder.hpp"
#include "game/driver/StrongPlanner.hpp"
#include "game/rules/Board.hpp"
#include "game/rules/Dice.hpp"

#include <benchmark/benchmark.h>

namespace {

// Whole games of the bot on the 60 fps clock, as numchain --autoplay plays them: moves/s and
// frames/s are wall-clock rates over every game played.
void BM_AutoplayGame(benchmark::State& state) {
    const ScratchFolder data;
    HeadlessGame::Settings settings;
    settings.dataFolder = data.path();
    settings.assetsFolder = NUMCHAIN_SOURCE_DIR "/assets";
    settings.recording.recordEvents = false;
    settings.recording.echoLog = false;
    HeadlessGame game(settings);
    if (!game.loaded()) {
        state.SkipWithError("the game did not load");
        return;
    }
    AutoplayBot::skipTutorial(game);
    AutoplayBot bot(game);
    const std::int64_t firstFrame = game.frameCount();
    double moves = 0;
    for (auto _ : state) {
        moves += bot.playGame().moves;
        (void)game.takeLog();
    }
    state.counters["moves"] = benchmark::Counter(moves, benchmark::Counter::kIsRate);
    state.counters["frames"] = benchmark::Counter(
        static_cast<double>(game.frameCount() - firstFrame), benchmark::Counter::kIsRate);
    state.counters["movesPerGame"] = moves / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AutoplayGame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The strong bot's planning of one move on a 7 x 9 board of new tiles 1 to 6, without the game:
// the boards come from the rules' Board, played on by the planner itself.
void BM_StrongPlannerMove(benchmark::State& state) {
    const glm::ivec2 range{1, 7};
    Dice dice(1);
    Board start(7, 9);
    start.refill(dice, range);
    Board board = start;
    StrongPlanner planner(range, 1, StrongPlanner::Settings{});
    for (auto _ : state) {
        const Board::Chain chain = planner.choose(board);
        if (chain.empty()) {
            board = start; // a lost game: deal the first board again
            continue;
        }
        board.play(chain, dice, range);
    }
}
BENCHMARK(BM_StrongPlannerMove)->Unit(benchmark::kMicrosecond);

} // namespace
