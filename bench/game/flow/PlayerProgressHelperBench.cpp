#include "game/flow/PlayerProgressHelper.hpp"

#include "engine/context/Context.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// One save as the game makes it after every move: a 5 x 6 board, written to a temporary file,
// flushed, renamed over the save file and the folder flushed. Argument 0 saves in the
// system's temporary folder, 1 in /dev/shm (memory), for comparison.
void BM_SavePlayerProgress(benchmark::State& state) {
    const std::filesystem::path base =
        state.range(0) == 0 ? std::filesystem::temp_directory_path() : "/dev/shm";
    if (!std::filesystem::is_directory(base)) {
        state.SkipWithError("no such folder");
        return;
    }
    const std::filesystem::path folder =
        base / ("numchain-save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Context context;
    const engine::Context::Scope scope(context);
    PlayerProgressHelper::SetDataFolder(folder);
    PlayerProgress progress;
    progress.SaveExists = true;
    for (int x = 0; x < 5; ++x) {
        GridSave& column = progress.Grid.emplace_back(6);
        for (int y = 0; y < 6; ++y)
            column.RowInt[static_cast<std::size_t>(y)] = 1 + (x * 6 + y) % 9;
    }
    for (auto _ : state) {
        ++progress.Points;
        if (!PlayerProgressHelper::SavePlayerProgress(progress)) {
            state.SkipWithError("the save file could not be written");
            break;
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace

BENCHMARK(BM_SavePlayerProgress)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
