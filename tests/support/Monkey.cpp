/*
 * Plays a headless game at random through the driver's text commands and checks the game's state
 * against the rules as its frames run. playEpisode restarts from a made-up save and calls act
 * until the actions run out or something fails. Every command goes through send, which records the
 * line for a replay, keeps m_pointerDown in step and hands the line to the protocol. The frame
 * observer set by attach leads to onFrame, which reads the events and runs the checks. fail keeps
 * the first failure in m_failure, which the playing loops test in order to stop.
 */
#include "tests/support/Monkey.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/chain/InputManager.hpp"
#include "game/chain/LevelController.hpp"
#include "game/config/GameMode.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/config/LevelsConfiguration.hpp"
#include "game/driver/GameReport.hpp"
#include "game/driver/HeadlessGame.hpp"
#include "game/flow/GameManager.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"

#include "engine/ui/Button.hpp"

#include "tests/support/BruteForceMoves.hpp"

#include <algorithm>
#include <array>

namespace {

using Json = nlohmann::json;

// The headless screen, in pixels.
constexpr float kScreenWidth = 540.0f;
constexpr float kScreenHeight = 960.0f;
// Frames the monkey waits at most for input to come back before it gives up on the moment.
constexpr int kUnlockWaitFrames = 600;

HeadlessGame::Settings settingsFor(std::uint32_t seed, const std::string& dataFolder,
                                   const std::filesystem::path& assetsFolder) {
    HeadlessGame::Settings s;
    s.seed = seed;
    s.dataFolder = dataFolder;
    s.assetsFolder = assetsFolder;
    s.recording.echoLog = false;
    return s;
}

std::string cellText(glm::ivec2 c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

Json cellJson(glm::ivec2 c) {
    return Json::array({c.x, c.y});
}

} // namespace

Monkey::Monkey(std::uint32_t seed, const std::string& dataFolder,
               const std::filesystem::path& assetsFolder)
    : m_random(seed), m_commands(settingsFor(seed, dataFolder, assetsFolder)) {
    // Done before any send, because send passes its lines to m_protocol. The attach after it
    // covers the game that m_commands starts with; later ones are attached by send after each
    // restart.
    m_commands.install(m_protocol);
    attach();
}

std::optional<Monkey::Finding> Monkey::playEpisode(int actions) {
    // Each episode begins with empty lines and a restart that carries its own save, seed and mode,
    // so the recorded lines do not lean on the episodes before.
    m_lines.clear();
    m_failure.reset();
    // Drawn from the monkey's own generator, so one monkey seed leads to a series of episode
    // seeds. It seeds the restarted game and also names the replay file.
    m_episodeSeed = static_cast<std::uint32_t>(m_random());
    // Truncated at each episode, so the journal holds the commands of the current one only.
    if (!m_journalPath.empty())
        m_journal = std::ofstream(m_journalPath, std::ios::binary | std::ios::trunc);
    ++m_figures.episodes;
    // The record's board is Classic's; a mode chosen in an earlier episode stays in the
    // preferences otherwise, which the replay's fresh data folder would not have.
    send({{"cmd", "restart"},
          {"save", startRecord()},
          {"seed", m_episodeSeed},
          {"mode", GameMode::Classic}});
    // A failure during the restart itself skips the loop, and the finding then holds that single
    // line.
    for (int i = 0; i < actions && !m_failure; ++i)
        act();
    if (!m_failure)
        return std::nullopt;
    ++m_figures.findings;
    return Finding{*m_failure, m_episodeSeed, m_lines};
}

// One command per line, in the order sent. An episode seed of 42 gives monkey-42.jsonl, and a file
// of that name already in the folder is overwritten.
std::filesystem::path Monkey::writeReplay(const Finding& finding,
                                          const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const auto file = folder / ("monkey-" + std::to_string(finding.seed) + ".jsonl");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : finding.lines)
        out << line << '\n';
    // Not part of the finding: the extra command makes a replay end by asking for the state it
    // arrived at.
    out << R"({"cmd":"state"})" << '\n';
    return file;
}

// ---- playing -------------------------------------------------------------------------------

void Monkey::send(const Json& request) {
    const std::string line = request.dump();
    // Recorded before it is handled, so the command that brings a failure is itself among the
    // finding's lines.
    m_lines.push_back(line);
    // std::endl flushes every line, so if handling the command ends the process, the journal still
    // names that command last.
    if (m_journal.is_open())
        m_journal << line << std::endl;
    const std::string cmd = request.at("cmd");
    // The flags change before the protocol runs, because checkChain reads m_pointerDown in the
    // frames that the command runs. After a release those frames must therefore find the chain
    // empty or being resolved.
    if (cmd == "restart")
        m_pointerDown = m_paused = false;
    // The pointer as the frames of the command see it: a tap holds it down for its first frame.
    const bool tap = cmd == "tap" || cmd == "tap_button";
    if (cmd == "press" || tap)
        m_pointerDown = true;
    if (cmd == "release")
        m_pointerDown = false;
    const Json reply = Json::parse(m_protocol.handle(line));
    // Cleared only once the whole command is done, so a chain is tolerated in all frames of a tap,
    // not just in its first.
    if (tap)
        m_pointerDown = false;
    // attach works on the game that m_commands holds after the restart. A restart without a save
    // leaves m_lastPoints alone, so points lost across it show up in checkScore as a fall.
    if (cmd == "restart") {
        attach();
        // A save file of the monkey's own making starts a game of its own.
        if (request.contains("save"))
            m_lastPoints = m_commands.game().gameManager().Points();
    }
    // A reply without an "ok" member counts as a refusal too. A failure found by the frames of
    // this command comes first and stays.
    if (!reply.value("ok", false) && !m_failure)
        fail("the driver refused " + line + ": " + reply.value("error", std::string()));
}

void Monkey::attach() {
    HeadlessGame& game = m_commands.game();
    // The observer captures this, so the Monkey must stay at its address as long as the game may
    // run frames.
    game.setFrameObserver([this] { onFrame(); });
    // What the game gathered before this point is dropped, so the first observed frame does not
    // count it.
    game.clearEvents();
    (void)game.takeLog();
}

void Monkey::act() {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    HeadlessGame& game = m_commands.game();
    const bool lost = game.openScreen(GUIScreenType::GameoverLose) != nullptr;
    // Each draw is made only when the condition before it holds. While paused on a board that is
    // not lost, resume has 30% and a button tap 0.7 x 0.3 = 21%; otherwise nothing is sent here.
    // Whatever happens, one action from the list below follows.
    if (m_paused && unit(m_random) < 0.3) {
        m_paused = false;
        send({{"cmd", "resume"}});
    } else if (lost && unit(m_random) < 0.15) {
        ++m_figures.restarts;
        send({{"cmd", "restart"}, {"seed", static_cast<std::uint32_t>(m_random())}});
    } else if (unit(m_random) < 0.3) {
        tapButton();
    }
    // The limits add up, so an action's share is the gap to the limit before it: a good move has
    // 32%, a press 0.44 - 0.32 = 12%, and the closing restart 1 - 0.975 = 2.5%. A new action has
    // to shift the limits after it.
    const double pick = unit(m_random);
    if (pick < 0.32) {
        goodMove();
    } else if (pick < 0.44) {
        // No release follows, so the pointer stays down for later actions. The move and release
        // below are likewise sent whether or not a press is in progress.
        pressAnywhere("press");
    } else if (pick < 0.54) {
        pressAnywhere("move");
    } else if (pick < 0.62) {
        send({{"cmd", "release"}});
    } else if (pick < 0.72) {
        send({{"cmd", "frames"}, {"count", std::uniform_int_distribution(1, 3)(m_random)}});
    } else if (pick < 0.77) {
        send({{"cmd", "advance"}, {"seconds", 1.2 * unit(m_random)}});
    } else if (pick < 0.84) {
        send({{"cmd", "settle"}, {"timeout", 0.2 + 2.8 * unit(m_random)}});
    } else if (pick < 0.92) {
        pressRightAfterUnlock();
    } else if (pick < 0.95) {
        send({{"cmd", "tap"},
              {"screen",
               Json::array({kScreenWidth * unit(m_random), kScreenHeight * unit(m_random)})}});
    } else if (pick < 0.96) {
        // Play goes on while paused; the flag only lets a later act offer the resume.
        m_paused = true;
        send({{"cmd", "pause"}});
    } else if (pick < 0.975) {
        send({{"cmd", "key"}, {"key", "escape"}}); // the pause menu, or out of it
    } else {
        ++m_figures.restarts;
        send({{"cmd", "restart"}, {"seed", static_cast<std::uint32_t>(m_random())}});
    }
}

// A chain the game accepts, drawn with a few idle frames between the cells; now and then left
// unfinished, or held without a release.
void Monkey::goodMove() {
    const GridController& grid = m_commands.game().grid();
    const int cells = grid.Numbers().width() * grid.Numbers().height();
    // Checked first because the draw below needs a range of at least one cell, 0 to cells - 1.
    if (cells == 0)
        return pressAnywhere("press");
    // The random first cell varies which chain is found on a board that holds several.
    const auto chain = BruteForceMoves::findChain(
        grid.Values(), std::uniform_int_distribution(0, cells - 1)(m_random));
    if (!chain)
        return pressAnywhere("press");
    std::uniform_int_distribution idle(0, 2);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    send({{"cmd", "press"}, {"cell", cellJson(chain->front())}});
    for (std::size_t i = 1; i < chain->size() && !m_failure; ++i) {
        if (const int n = idle(m_random); n > 0)
            send({{"cmd", "frames"}, {"count", n}});
        // A 4% chance before each further cell: a chain of 4 is drawn whole in about 0.96 x 0.96 x
        // 0.96 = 88% of cases. The release below usually still follows, so the game also gets
        // chains let go too early.
        if (unit(m_random) < 0.04)
            break;
        send({{"cmd", "move"}, {"cell", cellJson((*chain)[i])}});
    }
    // Returning here leaves the chain drawn and the pointer down, and the next actions have to
    // cope with both.
    if (m_failure || unit(m_random) < 0.08)
        return;
    send({{"cmd", "release"}});
    if (unit(m_random) < 0.3)
        pressRightAfterUnlock();
}

void Monkey::pressAnywhere(const char* cmd) {
    Json request = {{"cmd", cmd}};
    request.update(cellOrPoint());
    send(request);
}

// Waits frame by frame for board input to come back and presses in that very frame's
// successor: the moment between the end of a move and a screen that locks input again.
void Monkey::pressRightAfterUnlock() {
    HeadlessGame& game = m_commands.game();
    // Looks for the change from locked to unlocked, not for unlocked input as such. If input is
    // enabled all along, the loop runs through all its frames and the press comes after them.
    bool wasEnabled = game.inputManager().InputEnabled();
    for (int i = 0; i < kUnlockWaitFrames && !m_failure; ++i) {
        // One frame per command, so that no unlock passes unseen inside a longer run and the press
        // goes out directly after it.
        send({{"cmd", "frames"}, {"count", 1}});
        const bool enabled = m_commands.game().inputManager().InputEnabled();
        if (enabled && !wasEnabled)
            break;
        wasEnabled = enabled;
    }
    if (!m_failure)
        pressAnywhere("press");
}

// One of the buttons that the open screens hold, whatever it does (the menu's among them).
void Monkey::tapButton() {
    // All buttons of all open screens go into one list before the draw, so each button is equally
    // likely, however many its screen holds.
    std::vector<Json> buttons;
    for (const GUIScreen* screen : m_commands.game().guiManager().AllOpenedUIScreens)
        for (const engine::Button* button :
             screen->object().getComponentsInChildren<engine::Button>())
            buttons.push_back({{"cmd", "tap_button"},
                               {"screen", guiScreenTypeName(screen->GUIScreenType)},
                               {"button", button->object().name()}});
    // Without this test, size() - 1 would wrap round to a huge index when no button is there.
    if (!buttons.empty())
        send(buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(m_random)]);
}

// The target of a press or move: a pixel of the screen in 15% of cases, otherwise a cell. An empty
// board always gives a pixel, since the cell ranges would end at -1.
Json Monkey::cellOrPoint() {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto& numbers = m_commands.game().grid().Numbers();
    if (numbers.empty() || unit(m_random) < 0.15)
        return {{"screen",
                 Json::array({kScreenWidth * unit(m_random), kScreenHeight * unit(m_random)})}};
    return {
        {"cell", Json::array({std::uniform_int_distribution(0, numbers.width() - 1)(m_random),
                              std::uniform_int_distribution(0, numbers.height() - 1)(m_random)})}};
}

// The save file an episode starts from: a new player (the tutorial), a finished tutorial with
// no board, or a stored board near its end: no two equal neighbours but for a few placed tiles
// (a 10 not yet won, a lone 1, a pair, empty cells stored as 0, stray values).
Json Monkey::startRecord() {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // One draw picks the kind: below 0.1 the new player, from there to 0.45 the finished tutorial
    // without a board (35%), and above that the stored board (55%).
    const double kind = unit(m_random);
    if (kind < 0.1)
        return nullptr;
    // Points stops at 300, the fixed BestPoints, so the record never holds a score above its best.
    // A tutorialLevel equal to the number of levels stands for a finished tutorial.
    Json record = {{"Winned", unit(m_random) < 0.2},
                   {"Points", std::uniform_int_distribution(0, 300)(m_random)},
                   {"BestPoints", 300},
                   {"Level", 0},
                   {"tutorialLevel", LevelsConfiguration::Instance()->AllLevels.size()},
                   {"SaveExists", false},
                   {"Grid", Json::array()},
                   {"appQuitTime", 0.0}};
    if (kind < 0.45)
        return record;
    const glm::ivec2 size = GameplayConfiguration::Instance()->Mode(GameMode::Classic).GridSize;
    // Indexed grid[x][y]: the outer vector runs over the columns, as wide as the mode's board.
    std::vector<std::vector<int>> grid(static_cast<std::size_t>(size.x),
                                       std::vector<int>(static_cast<std::size_t>(size.y)));
    // The parities of x and y give four values: (0, 0) is 6, (1, 0) is 7, (0, 1) is 8 and (1, 1)
    // is 9. Any step to a neighbour, diagonals included, changes at least one parity, so no two
    // neighbours are equal.
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                6 + x % 2 + 2 * (y % 2);
    // Cells are drawn independently, so a later tile may replace an earlier one, and a placed 10
    // or 1 may be gone again at the end.
    const auto place = [&](int value) {
        grid[static_cast<std::size_t>(std::uniform_int_distribution(0, size.x - 1)(m_random))]
            [static_cast<std::size_t>(std::uniform_int_distribution(0, size.y - 1)(m_random))] =
                value;
    };
    if (unit(m_random) < 0.7)
        place(10);
    if (unit(m_random) < 0.5)
        place(1);
    if (unit(m_random) < 0.3) {
        // Two 2s side by side in the bottom row, which needs a board at least two columns wide.
        // The strays below may still overwrite them.
        grid[0][0] = 2;
        grid[1][0] = 2;
    }
    for (int n = std::uniform_int_distribution(0, 3)(m_random); n > 0; --n)
        place(unit(m_random) < 0.4 ? 0 : std::uniform_int_distribution(1, 9)(m_random));
    // Each RowInt holds one column of the board, y upwards, in the order of x.
    for (const std::vector<int>& column : grid)
        record["Grid"].push_back({{"RowInt", column}});
    record["SaveExists"] = true;
    return record;
}

// ---- checking ------------------------------------------------------------------------------

void Monkey::onFrame() {
    ++m_figures.frames;
    HeadlessGame& game = m_commands.game();
    bool scoreResets = false;
    // The figures are counted from event names: Fail is a finished game, Win a win and
    // SetNormalColors a move.
    for (const HeadlessGame::Event& e : game.events()) {
        if (e.name == "Fail")
            ++m_figures.games;
        if (e.name == "Win")
            ++m_figures.wins;
        if (e.name == "SetNormalColors")
            ++m_figures.moves;
        // A new game starts from its score, and a move taken back takes its points with it.
        scoreResets = scoreResets || e.name == "Fail" || e.name == "Undo" ||
                      (e.name == "BuildNewLevel" && e.args == Json::array({false}));
    }
    // Emptied on every frame, before the return below, so that no event is counted twice. After a
    // failure the figures go on counting while the checks rest.
    game.clearEvents();
    (void)game.takeLog();
    if (m_failure)
        return;
    // The tutorial (also when played again from the menu) scores apart from the game, which it
    // leaves as it was.
    if (scoreResets && !game.gameManager().TutorialLevel().isTutorial)
        m_lastPoints = game.gameManager().Points();
    // Runs after m_lastPoints has been reset, or a new game's lower score would be reported as a
    // fall.
    check();
}

// Only the first failure is kept, so this order decides which one is reported when a frame breaks
// several rules.
void Monkey::check() {
    checkChain();
    checkBoard();
    checkScreens();
    // While tiles fall or merge, the badge and the board may differ for a while, so the two are
    // compared only at rest.
    if (m_commands.game().settled())
        checkSettled();
    checkScore();
}

void Monkey::checkChain() {
    HeadlessGame& game = m_commands.game();
    const auto& chain = game.levelController().SelectedNumberTiles;
    // The merge takes the chain's tiles off the board one by one; that is its business.
    if (game.inputManager().Resolving() || chain.empty())
        return;
    if (!m_pointerDown)
        return fail("the chain holds " + std::to_string(chain.size()) +
                    " tiles while no press is in progress");
    const auto& numbers = game.grid().Numbers();
    // The cells of the tiles checked so far, in drawing order. Its size is the index of the tile
    // in hand, and its last entry is the cell the next tile must touch.
    std::vector<glm::ivec2> cells;
    for (const Number* tile : chain) {
        // Compared as addresses first: a tile that left the board may be gone.
        std::optional<glm::ivec2> cell;
        for (int x = 0; x < numbers.width() && !cell; ++x)
            for (int y = 0; y < numbers.height() && !cell; ++y)
                if (numbers(x, y) == tile)
                    cell = glm::ivec2(x, y);
        if (!cell)
            return fail("chain tile " + std::to_string(cells.size()) + " is not on the board");
        // Values are read only now that the tile is known to be on the board. The chain's front
        // tile passed the same search in the first round.
        if (tile->Value() != chain.front()->Value())
            return fail("chain tile at " + cellText(*cell) + " has value " +
                        std::to_string(tile->Value()) + ", the chain " +
                        std::to_string(chain.front()->Value()));
        if (!cells.empty()) {
            // The larger of the two distances must be 1: from (2, 3) to (3, 4) it is 1 and
            // allowed, to (4, 3) it is 2. The same cell twice in a row gives 0 and fails as well.
            const glm::ivec2 d = glm::abs(*cell - cells.back());
            if (std::max(d.x, d.y) != 1)
                return fail("chain tile at " + cellText(*cell) + " is not next to " +
                            cellText(cells.back()));
        }
        cells.push_back(*cell);
    }
}

void Monkey::checkBoard() {
    GridController& grid = m_commands.game().grid();
    const auto& numbers = grid.Numbers();
    // A null entry is an empty cell and is passed over; a tile that is there must show at least 1.
    for (int x = 0; x < numbers.width(); ++x)
        for (int y = 0; y < numbers.height(); ++y)
            if (const Number* tile = numbers(x, y); tile && tile->Value() < 1)
                return fail("the tile at " + cellText({x, y}) + " shows " +
                            std::to_string(tile->Value()));
    const bool game = grid.CheckMovesExists();
    // Both answers are for the same board in the same frame, so a difference in either direction
    // is a failure: a chain that was missed as well as one that is not there.
    const bool truth = BruteForceMoves::exist(grid.Values());
    if (game != truth)
        fail(std::string("moves_exist says ") + (game ? "true" : "false") +
             ", a full search finds " + (truth ? "a chain" : "none") + " on " +
             GameReport::board(m_commands.game()).dump());
}

void Monkey::checkScreens() {
    const HeadlessGame& game = m_commands.game();
    if (game.openScreen(GUIScreenType::GameoverWin) && game.openScreen(GUIScreenType::GameoverLose))
        fail("the win and the lose screen are open together");
}

void Monkey::checkSettled() {
    HeadlessGame& game = m_commands.game();
    const GridController& grid = game.grid();
    const Board board = grid.Values();
    const bool resultOpen =
        game.openScreen(GUIScreenType::GameoverWin) || game.openScreen(GUIScreenType::GameoverLose);
    // A board without a move is fine under an open win or lose screen and in the tutorial;
    // otherwise the player would be stuck.
    if (!resultOpen && !game.gameManager().TutorialLevel().isTutorial &&
        !BruteForceMoves::exist(board))
        return fail("the board takes input but holds no move: " + GameReport::board(game).dump());

    // The highest value and how often it occurs, in one pass: 3, 5, 5, 2 gives 3 x 1, then 5 x 1,
    // then 5 x 2. A larger value starts the count again, and a board without tiles leaves 0 x 0.
    int best = 0, count = 0;
    for (int x = 0; x < board.width(); ++x)
        for (int y = 0; y < board.height(); ++y)
            if (const std::optional<int> v = board.tile({x, y}); v && *v > best) {
                best = *v;
                count = 1;
            } else if (v && *v == best) {
                ++count;
            }
    const GridController::BestNumberInfo badge = grid.BestNumber();
    if (badge.bestNumber != best || badge.Count != count)
        return fail("the badge says " + std::to_string(badge.bestNumber) + " x " +
                    std::to_string(badge.Count) + ", the board holds " + std::to_string(best) +
                    " x " + std::to_string(count));
    // The texts are compared as strings: two tiles of 10 must read "10" and "x 2".
    for (const auto& screen : GameReport::screens(game))
        if (screen["type"] == "Gameplay" &&
            (screen["texts"]["best"] != std::to_string(best) ||
             screen["texts"]["count"] != "x " + std::to_string(count)))
            return fail("the gameplay screen shows " + screen["texts"].dump() +
                        ", the board holds " + std::to_string(best) + " x " +
                        std::to_string(count));
}

void Monkey::checkScore() {
    const GameManager& manager = m_commands.game().gameManager();
    // The tutorial's points are not compared, and m_lastPoints keeps the game's score until the
    // tutorial is over.
    if (manager.TutorialLevel().isTutorial)
        return;
    const int points = manager.Points();
    if (points < m_lastPoints)
        fail("the score fell from " + std::to_string(m_lastPoints) + " to " +
             std::to_string(points) + " within a game");
    // Moves up with every frame, so a fall is measured from the frame before and not from the
    // start of the game.
    m_lastPoints = points;
}

// Later calls change nothing, so the message tells of the first thing that went wrong, with the
// frame count at that moment to find it again in a replay.
void Monkey::fail(const std::string& what) {
    if (!m_failure)
        m_failure = what + " (frame " + std::to_string(m_commands.game().frameCount()) + ")";
}
