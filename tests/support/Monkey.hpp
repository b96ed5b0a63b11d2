#pragma once

#include "game/driver/DriverCommands.hpp"
#include "game/driver/DriverProtocol.hpp"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

// A careless player on the real headless game, through the driver's own request lines: presses,
// moves and releases at random frames (also the frame right after input comes back and while
// screens fade), taps on every button that shows, pauses, and quits followed by the next start
// from the data folder. Play comes in episodes; each one begins with a "restart" line that
// writes the data folder's save file (a new player, a finished tutorial, or a stored board near
// its end), so an episode's lines replay on their own.
//
// After every frame it checks what a player must be able to trust: the chain holds only tiles
// on the board, of one value, each next to the one before, and is empty whenever no press is in
// progress; no tile shows a value below 1; at most one result screen is open; the game's move
// search agrees with BruteForceMoves; a board that takes input has a move; and, once the board
// is settled, the best-value badge and its texts match the board. The score never falls within
// a game.
class Monkey {
public:
    struct Figures {
        std::int64_t episodes = 0;
        std::int64_t games = 0; // games that ended in a loss
        std::int64_t wins = 0;
        std::int64_t moves = 0; // releases the game took
        std::int64_t frames = 0;
        std::int64_t restarts = 0;
        std::int64_t findings = 0;
    };

    // What broke, and the lines that lead there from the episode's start.
    struct Finding {
        std::string what;
        std::uint32_t seed = 0;
        std::vector<std::string> lines;
    };

    Monkey(std::uint32_t seed, const std::string& dataFolder,
           const std::filesystem::path& assetsFolder);

    // One episode of up to actions actions; the finding when a check failed.
    std::optional<Finding> playEpisode(int actions);
    [[nodiscard]] const Figures& figures() const { return m_figures; }
    // Every line of the episode in progress also goes to file, flushed at once, so that a run
    // that the sanitizers stop still leaves its replay.
    void setJournal(const std::filesystem::path& file) { m_journalPath = file; }

    // FILE for `numchain --driver --seed N < FILE`: the episode's lines and a last "state";
    // returns its path.
    static std::filesystem::path writeReplay(const Finding& finding,
                                             const std::filesystem::path& folder);

private:
    void send(const nlohmann::json& request);
    void attach();
    void act();
    void goodMove();
    void pressAnywhere(const char* cmd);
    void pressRightAfterUnlock();
    void tapButton();
    [[nodiscard]] nlohmann::json startRecord();
    [[nodiscard]] nlohmann::json cellOrPoint();

    void onFrame();
    void check();
    void checkChain();
    void checkBoard();
    void checkScreens();
    void checkSettled();
    void checkScore();
    void fail(const std::string& what);

    std::mt19937 m_random;
    DriverCommands m_commands;
    DriverProtocol m_protocol;
    Figures m_figures;
    std::uint32_t m_episodeSeed = 0;
    std::vector<std::string> m_lines;
    std::filesystem::path m_journalPath;
    std::ofstream m_journal;
    std::optional<std::string> m_failure;
    bool m_pointerDown = false;
    bool m_paused = false;
    int m_lastPoints = 0;
};
