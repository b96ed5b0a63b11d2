/*
 * Runs a batch of bot games on one headless game and prints a JSON line for each, then a summary
 * line. The run settles on a data folder, measures the tile pitch on a short-lived game of its
 * own, and then starts the game that the bot plays. Each result passes through the report, which
 * keeps it, so the summary has to come after the last game. The exit status is 1 when there is no
 * scratch folder or the game does not load, else 0.
 */
#include "game/driver/AutoplayCommand.hpp"

#include "game/board/GridController.hpp"
#include "game/config/GameMode.hpp"
#include "game/driver/AutoplayBot.hpp"
#include "game/driver/AutoplayReport.hpp"
#include "game/driver/DriverOptions.hpp"
#include "game/driver/HeadlessGame.hpp"
#include "game/driver/ScratchFolder.hpp"
#include "game/flow/GameManager.hpp"

#include <chrono>
#include <iostream>
#include <ostream>

namespace {

// The distance in pixels between the centres of neighbouring cells of a first board laid out
// on a phone's screen; 0 when no board settled.
double phonePitch(HeadlessGame::Settings settings) {
    // Declared before the game, so it is destroyed after it and the folder outlasts its user.
    const ScratchFolder scratch;
    if (scratch.path().empty())
        return 0.0;
    // The settings are a copy, so this folder and screen size do not reach the caller's game.
    settings.dataFolder = scratch.path();
    settings.screenSize = AutoplayBot::PhoneScreen;
    HeadlessGame game(settings);
    if (!game.loaded())
        return 0.0;
    AutoplayBot::skipTutorial(game);
    if (!game.runUntil([&] { return game.settled(); }, AutoplayBot::TurnTimeout))
        return 0.0;
    const auto first = game.cellToScreen({0, 0});
    const auto right = game.cellToScreen({1, 0});
    const auto above = game.cellToScreen({0, 1});
    // The cell above stands in when the cell to the right has no screen point. Centres at (100,
    // 400) and (160, 400) give a pitch of 60.
    const auto next = right ? right : above;
    return first && next ? static_cast<double>(glm::distance(*first, *next)) : 0.0;
}

} // namespace

int AutoplayCommand::run(const DriverOptions& options, std::ostream& out) {
    // Stays empty when the options name a data folder. It is declared ahead of the game below so
    // that it outlives it.
    std::optional<ScratchFolder> scratch;
    if (options.dataFolder.empty() && scratch.emplace().path().empty())
        return 1;
    HeadlessGame::Settings settings;
    settings.seed = options.seed;
    settings.dataFolder = scratch ? scratch->path() : options.dataFolder;
    settings.assetsFolder = options.assetsFolder;
    settings.fps = options.fps;
    settings.mode = options.gameMode;
    settings.recording.recordEvents = false;
    settings.recording.echoLog = false;
    // Measured first, on a game of its own, so the games below start as they always do.
    AutoplayReport::Run figures;
    figures.phonePitch = phonePitch(settings);
    HeadlessGame game(settings);
    if (!game.loaded()) {
        for (const std::string& line : game.takeLog().error)
            std::cerr << "[error] " << line << '\n';
        return 1;
    }
    // The games read the configuration between frames.
    const engine::Context::Scope scope(game.scene().context());
    AutoplayBot::skipTutorial(game);
    const GameMode& mode = game.gameManager().Mode();
    figures.mode = mode.Name;
    figures.board = game.grid().Cells();
    figures.range = mode.RandRange;

    const bool strong = options.bot == DriverOptions::Bot::Strong;
    const bool casual = options.bot == DriverOptions::Bot::Casual;
    figures.bot = strong ? "strong" : casual ? "casual" : "simple";
    // Left empty for the other two bots: the bot tells the strong one by the planner's presence.
    std::optional<StrongPlanner> planner;
    if (strong)
        planner.emplace(mode.RandRange, options.seed, StrongPlanner::Settings{});
    AutoplayBot bot(game, std::move(planner), options.stopAtWin, casual);
    AutoplayReport report;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 1; i <= options.games; ++i) {
        const AutoplayBot::GameResult result = bot.playGame();
        (void)game.takeLog(); // "Win" and "Fail" lines, one per game: nobody reads them here
        out << report.add(result).dump() << '\n';
    }
    figures.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Time and frames come from the played game alone; the measuring game had its own counters.
    figures.gameSeconds = game.time();
    figures.frames = game.frameCount();
    out << report.summary(figures).dump() << std::endl;
    game.quit();
    return 0;
}
