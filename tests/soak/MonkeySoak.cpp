// numchain_soak: the careless player of tests/support/Monkey for as long as it is told, one
// episode after another. Prints one JSON line of figures at the end; a finding writes a replay
// for numchain --driver and makes the exit status 1.
//
//     numchain_soak MINUTES REPLAY_FOLDER [SEED]

#include "tests/support/Monkey.hpp"

#include "game/driver/ScratchFolder.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// The clock is read only between episodes, so this length also decides how far a run can go past
// its time.
constexpr int kActionsPerEpisode = 400;

} // namespace

int main(int argc, char** argv) {
    // The program's own name counts, so two or three arguments are accepted. Status 2 keeps wrong
    // usage apart from a finding, which gives 1.
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: numchain_soak MINUTES REPLAY_FOLDER [SEED]\n";
        return 2;
    }
    // Fractions work: 0.5 is thirty seconds.
    const double minutes = std::atof(argv[1]);
    const std::filesystem::path replays = argv[2];
    // Without a seed argument the clock supplies one, cut to 32 bits. It is printed with the
    // figures, so the run's seed is known afterwards.
    const auto seed = static_cast<std::uint32_t>(
        argc == 4 ? std::strtoul(argv[3], nullptr, 10)
                  : std::chrono::system_clock::now().time_since_epoch().count());
    std::filesystem::create_directories(replays);

    const ScratchFolder data;
    Monkey monkey(seed, data.path(), NUMCHAIN_SOURCE_DIR "/assets");
    monkey.setJournal(replays / "episode-in-progress.jsonl");
    const auto start = std::chrono::steady_clock::now();
    // The ratio of 60 makes the unit a minute. The steady clock keeps the end in place when the
    // system time is changed.
    const auto end = start + std::chrono::duration<double, std::ratio<60>>(minutes);
    nlohmann::ordered_json findings = nlohmann::ordered_json::array();
    while (std::chrono::steady_clock::now() < end)
        if (const auto finding = monkey.playEpisode(kActionsPerEpisode)) {
            const auto file = Monkey::writeReplay(*finding, replays);
            // Goes to the error stream, which leaves the JSON line alone on standard output.
            std::cerr << "finding: " << finding->what << "\n  replay: numchain --driver --seed "
                      << finding->seed << " < " << file.string() << '\n';
            findings.push_back({{"what", finding->what}, {"replay", file.string()}});
        }
    const Monkey::Figures& f = monkey.figures();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The ordered type keeps the members in the order written here.
    nlohmann::ordered_json figures = {{"seed", seed},           {"wallSeconds", seconds},
                                      {"episodes", f.episodes}, {"games", f.games},
                                      {"wins", f.wins},         {"moves", f.moves},
                                      {"frames", f.frames},     {"restarts", f.restarts},
                                      {"findings", f.findings}, {"found", findings}};
    std::cout << figures.dump() << '\n';
    return f.findings == 0 ? 0 : 1;
}
