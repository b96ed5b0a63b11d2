/*
 * Runs the driver's line protocol end to end: JSON requests go in one per line, JSON replies come
 * back one per line, and the tests match the two by position. runDriver writes the whole script
 * before it starts the executable, so requests cannot depend on replies of the same session. What
 * passes from one session to the next goes through the data folder, which finishTutorial prepares
 * and savedProgress reads back. The test of a failing restart calls DriverSession::run in process
 * instead, with ScriptedInput changing the assets between two requests.
 */
#include "game/driver/DriverSession.hpp"
#include "game/driver/DriverOptions.hpp"
#include "game/flow/PlayerProgressHelper.hpp"

#include "engine/platform/Preferences.hpp"

#include "tests/support/AssetFault.hpp"
#include "tests/support/ChildProcess.hpp"
#include "tests/support/GameplayAssets.hpp"
#include "tests/support/ShippedTutorial.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <streambuf>
#include <tuple>

// Scripted sessions through the real executable: numchain --driver on a fresh data folder, or
// on one whose save file says the shipped tutorial is done, as it is at every start after it.
namespace {

using nlohmann::json;

// What one run of the executable left behind. lines[i] and replies[i] are the same reply, raw and
// parsed; the raw text is kept because a parsed object no longer tells in which order its keys
// were written.
struct Session {
    int status = -1;
    std::vector<std::string> lines;
    std::vector<json> replies;
    std::string err;

    // Needs at least one reply, since back() has no answer for an empty vector.
    [[nodiscard]] const json& last() const { return replies.back(); }
};

// The shipped assets with the 5 x 6 board of new tiles 1 to 5 that the scripted boards below
// are written for.
const GameplayAssets& sessionAssets() {
    // Built on the first call and then shared by the later sessions of this test process, so no
    // test may change these files. A test that has to break assets makes a copy of its own.
    static const GameplayAssets assets(5, 6, 1, 5);
    return assets;
}

// The default seed makes a script deal the same boards at each run. A caller that passes args
// replaces the seed option too; it has to name a seed itself if it needs one.
Session runDriver(const TempFolder& data, const std::vector<std::string>& lines,
                  std::vector<std::string> args = {"--seed", "7"}) {
    // The fixed options go in front of the caller's. A test can therefore name --assets a second
    // time and have the later folder used, as TheModeAskedForDealsItsBoard does.
    args.insert(args.begin(), {"--driver", "--data-dir", data.path().string(), "--assets",
                               sessionAssets().path()});
    // The newline is added here, so requests are written without one, and an empty string becomes
    // an empty line, which the protocol answers like any other.
    std::string input;
    for (const std::string& line : lines)
        input += line + "\n";
    const ChildProcess child = ChildProcess::run(NUMCHAIN_EXECUTABLE, args, input);
    Session session{child.status, {}, {}, child.err};
    std::size_t start = 0;
    // Cuts the output at each newline and leaves start one past the last one. For the output "a",
    // newline, "bc" it stops with start at 2 while the size is 4, so the check after the loop
    // reports the unfinished line.
    for (std::size_t end; (end = child.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
        session.lines.push_back(child.out.substr(start, end - start));
        // Text that is not JSON makes parse throw, which fails the test: standard output may carry
        // replies and nothing else.
        session.replies.push_back(json::parse(session.lines.back()));
    }
    EXPECT_EQ(start, child.out.size()) << "output ends in a partial line";
    return session;
}

// Writes the save file the game keeps for a player who has played the whole shipped tutorial
// and no game yet, through the game's own writer, so the session starts in normal play.
void finishTutorial(const TempFolder& data) {
    PlayerProgress progress;
    // Levels are counted from 0, so the number of levels is the index one past the last: no level
    // is left to play. The tutorial test expects the same number after playing them through.
    progress.tutorialLevel = static_cast<int>(shippedLevels().size());
    // The folder is set by a static call and not passed to the save, so both helpers set it right
    // before use. A test with two folders would otherwise write into the one it used last.
    PlayerProgressHelper::SetDataFolder(data.path());
    // An ASSERT needs a function that returns void and, when it fails, leaves only this helper:
    // the calling test runs on.
    ASSERT_TRUE(PlayerProgressHelper::SavePlayerProgress(progress));
}

// The record in the data folder's save file.
PlayerProgress savedProgress(const TempFolder& data) {
    PlayerProgressHelper::SetDataFolder(data.path());
    return PlayerProgressHelper::ReadPlayerProgress();
}

// A 5 x 6 board (columns from the left, rows from the bottom) in which no two neighbours are
// equal, diagonals included, so it holds no move.
json quietBoard(int lowest) {
    json columns = json::array();
    for (int x = 0; x < 5; ++x) {
        // The reference is used up before the next emplace_back, which may move the columns in
        // memory.
        json& rows = columns.emplace_back(json::array());
        // For a lowest of 4, even columns read 4, 6, 4, 6, 4, 6 from the bottom and odd ones 5, 7,
        // 5, 7, 5, 7. Each 2 x 2 block thus holds four different values, and the numbers below
        // lowest stay free for the chains a test puts in.
        for (int y = 0; y < 6; ++y)
            rows.push_back(lowest + (y % 2 == 0 ? 0 : 2) + x % 2);
    }
    return columns;
}

// The board goes out as board[x][y], columns first, the layout in which state reports it, so a
// test can compare a reply with the very value it sent.
std::string setBoard(const json& board) {
    return json{{"cmd", "set_board"}, {"board", board}}.dump();
}

// Keeps the order of the broadcasts and their repeats, so an index into the names is also an index
// into the reply's events.
std::vector<std::string> eventNames(const json& eventsReply) {
    std::vector<std::string> names;
    for (const json& e : eventsReply["events"])
        names.push_back(e["name"]);
    return names;
}

// The result points into state, which has to outlive it; null means that no screen of this type is
// listed. state must contain the key "screens", because the const operator[] does not add a
// missing one.
const json* screenOf(const json& state, const std::string& type) {
    for (const json& screen : state["screens"])
        if (screen["type"] == type)
            return &screen;
    return nullptr;
}

// GoogleTest makes a new fixture object for each test, so saves and settings do not pass from one
// test to another. Sessions that share data inside a test do see each other's files, and some
// tests rely on that.
class DriverSessionTest : public ::testing::Test {
protected:
    TempFolder data;
};

// The cases share one session, so their order matters. The first press comes before any frame has
// run and finds no board; the settle after it brings the board whose 5 x 6 size the later messages
// name.
TEST_F(DriverSessionTest, BadLinesGetAnErrorEachAndTheGameGoesOn) {
    struct Case {
        std::string line;
        const char* error; // empty: the request succeeds
    } cases[] = {
        {R"({"cmd":"press","cell":[0,0]})", "press: no board yet"},
        {R"({"cmd":"settle"})", ""},
        {"this is not json", "malformed line: parse error at line 1, column 2"},
        {"", "malformed line: empty"},
        {R"(["settle"])", "malformed line: a request is a JSON object"},
        {R"({"command":"settle"})", "malformed line: \"cmd\" must name a command"},
        {R"({"cmd":"jump"})", "unknown command: jump"},
        {R"({"cmd":"advance","seconds":-1})", "advance: seconds must be a number from 0 to 3600"},
        // Once an abort that lost the session, a reply that never came, and an undefined cast.
        {R"({"cmd":"advance","seconds":1e400})", "malformed line: number overflow parsing '1e400'"},
        {R"({"cmd":"advance","seconds":1e17})", "advance: seconds must be a number from 0 to 3600"},
        {R"({"cmd":"advance","seconds":1e300})",
         "advance: seconds must be a number from 0 to 3600"},
        {R"({"cmd":"settle","timeout":3600.01})",
         "settle: timeout must be a number from 0 to 3600"},
        {R"({"cmd":"frames","count":1000001})",
         "frames: count must be a whole number from 0 to 1000000"},
        {R"({"cmd":"tap","screen":[1e30,5]})",
         "tap: screen must be a point [px, py] of numbers from -10000 to 10000"},
        {R"({"cmd":"move","screen":[5,-1e30]})",
         "move: screen must be a point [px, py] of numbers from -10000 to 10000"},
        {std::string(R"({"cmd":"quit"})") + '\0', "malformed line: a NUL byte at column 15"},
        {"\xEF\xBB\xBF{\"cmd\":\"quit\"}", "malformed line: a byte-order mark at column 1"},
        {R"({"cmd":"tap","screen":[-10000,10000]})", ""},
        // Read no further than the bound: the rest of the line is skipped.
        {std::string(3 << 20, ' ') + "x", "malformed line: longer than 1048576 bytes"},
        {R"({"cmd":"advance","second":1})", "advance: unknown argument second"},
        {R"({"cmd":"frames","count":2.5})",
         "frames: count must be a whole number from 0 to 1000000"},
        {R"({"cmd":"frames"})", "frames: count is missing (a whole number from 0 to 1000000)"},
        {R"({"cmd":"press"})", "press: give either cell or screen"},
        {R"({"cmd":"press","cell":[0,0],"screen":[1,1]})", "press: give either cell or screen"},
        {R"({"cmd":"press","cell":[5,0]})", "press: cell [5, 0] is outside the 5 x 6 board"},
        {R"({"cmd":"drag","cells":[[0,0],[0,-1]]})",
         "drag: cell [0, -1] is outside the 5 x 6 board"},
        {R"({"cmd":"tap","screen":[1]})",
         "tap: screen must be a point [px, py] of numbers from -10000 to 10000"},
        {R"({"cmd":"tap_button","screen":"Lobby"})",
         "tap_button: screen must name a screen type: Gameplay, GameoverWin, GameoverLose, "
         "CoinsCollection, Reshuffle, Tutorial, Pause, Records, NewGameConfirm, Example"},
        {R"({"cmd":"key","key":"hyper"})",
         "key: key must name a key (escape, space, a, digit1, ...), not hyper"},
        {R"({"cmd":"tap_button","screen":"GameoverLose"})",
         "tap_button: no GameoverLose screen is open"},
        {R"({"cmd":"set_board","board":[[1,2,3,4,5,6]]})",
         "set_board: the board is 5 x 6, not 1 x 6"},
        {R"({"cmd":"set_board","board":[[1,null]]})",
         "set_board: board must be an array of columns, each an array of whole numbers"},
        {R"({"cmd":"state"})", ""},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases)
        lines.push_back(c.line);
    finishTutorial(data);
    const Session s = runDriver(data, lines);
    // The two quit requests in the table carry a NUL byte or a byte-order mark and are refused, so
    // the session ends with its input, and that counts as success.
    EXPECT_EQ(s.status, 0);
    // An equal count also shows that the overlong line was answered once and not in pieces, and
    // that neither malformed quit stopped the reading.
    ASSERT_EQ(s.replies.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // One request is more than 3 million spaces long; the trace shows no more than its first
        // 80 characters.
        SCOPED_TRACE(lines[i].substr(0, 80));
        const json& reply = s.replies[i];
        // Checked on the raw line, as the parsed reply does not keep the order of the keys.
        EXPECT_EQ(s.lines[i].rfind(R"({"ok":)", 0), 0u) << "ok comes first";
        if (*cases[i].error == '\0') {
            EXPECT_EQ(reply["ok"], true) << reply;
        } else {
            EXPECT_EQ(reply["ok"], false);
            // rfind with position 0 matches only at the start, so the table gives the beginning of
            // a message and may leave out its tail, such as the parser's own details. A reply
            // without an error yields an empty string here and fails as well.
            EXPECT_EQ(reply.value("error", "").rfind(cases[i].error, 0), 0u) << reply;
        }
    }
    // The last request is a plain state: after the refused lines before it, the game is still in
    // normal play.
    EXPECT_EQ(s.last()["gameState"], "Gameplay");
}

TEST_F(DriverSessionTest, HapticsAreReportedOncePerRequestAndThenForgotten) {
    // The board of 4 to 7 offers no move of its own. The three 3s up the left column and the two
    // 2s in the bottom row are put in as the two chains to drag, each as long as its value.
    json board = quietBoard(4);
    board[0][0] = board[0][1] = board[0][2] = 3;
    board[2][0] = board[3][0] = 2;
    finishTutorial(data);
    const Session s = runDriver(data, {
                                          R"({"cmd":"settle"})",
                                          setBoard(board),
                                          R"({"cmd":"drag","cells":[[0,0],[0,1],[0,2]]})",
                                          R"({"cmd":"settle"})",
                                          R"({"cmd":"haptics"})",
                                          R"({"cmd":"haptics"})",
                                          R"({"cmd":"drag","cells":[[2,0],[3,0],[4,1]]})",
                                          R"({"cmd":"settle"})",
                                          R"({"cmd":"haptics"})",
                                      });
    // Asserted before the fixed indexes below are used: a session that stopped early would have
    // fewer replies than they read.
    ASSERT_EQ(s.replies.size(), 9u);
    for (const json& reply : s.replies)
        ASSERT_EQ(reply["ok"], true) << reply;
    // A tile joining the chain is light, each merge step medium.
    EXPECT_EQ(s.replies[4]["haptics"],
              json::array({"light", "light", "light", "medium", "medium"}));
    // Nothing was played between the two haptics requests, so the first one has emptied the list.
    EXPECT_EQ(s.replies[5]["haptics"], json::array());
    // The pointer passes on to a 6, which does not join: the pair of 2s merges.
    EXPECT_EQ(s.replies[8]["haptics"], json::array({"light", "light", "medium"}));
}

// ... and the undo command takes it back, once.
TEST_F(DriverSessionTest, AChainDraggedThroughThePointerMergesScoresAndIsSaved) {
    // The 3s lie in the bottom row of the three left columns, a chain of the length its value asks
    // for, on a board of 4 to 7 that has no other move.
    json board = quietBoard(4);
    for (const int x : {0, 1, 2})
        board[x][0] = 3;
    // A pair of 2s that the move leaves alone keeps the game from ending after it.
    board[3][5] = board[4][5] = 2;
    finishTutorial(data);
    // The first events request takes away what the start broadcast, so the second shows what
    // set_board alone added. The drag is sent as press, moves and release, so that a state can be
    // read while the chain is still held.
    const Session s = runDriver(data, {
                                          R"({"cmd":"settle"})",
                                          R"({"cmd":"events"})",
                                          setBoard(board),
                                          R"({"cmd":"events"})",
                                          R"({"cmd":"press","cell":[0,0]})",
                                          R"({"cmd":"move","cell":[1,0]})",
                                          R"({"cmd":"move","cell":[2,0]})",
                                          R"({"cmd":"state"})",
                                          R"({"cmd":"release"})",
                                          R"({"cmd":"settle"})",
                                          R"({"cmd":"state"})",
                                          R"({"cmd":"events"})",
                                          R"({"cmd":"undo"})",
                                          R"({"cmd":"state"})",
                                          R"({"cmd":"undo"})",
                                      });
    ASSERT_EQ(s.replies.size(), 15u);
    for (const json& reply : s.replies)
        ASSERT_EQ(reply["ok"], true) << reply;
    EXPECT_EQ(s.replies[3]["events"], json::array()) << "set_board broadcasts nothing";
    // Read before the release: the cells stand in the order in which the pointer reached them.
    EXPECT_EQ(s.replies[7]["chain"], json::parse("[[0,0],[1,0],[2,0]]"));
    EXPECT_EQ(s.replies[9]["settled"], true);

    const json& after = s.replies[10];
    EXPECT_EQ(after["points"], 1); // merge steps score 0 + 1
    // The merged tile stands in the last cell of the chain, one higher than the three 3s that went
    // into it.
    EXPECT_EQ(after["board"][2][0], 4);
    EXPECT_EQ(after["chain"], json::array());
    EXPECT_EQ(after["saveExists"], true);
    // Three tiles became one, so two cells had to be filled again. A cell left empty would be null
    // in the reply, not a number.
    for (const json& column : after["board"])
        for (const json& cell : column)
            EXPECT_TRUE(cell.is_number()) << "the refill fills every cell";

    EXPECT_EQ(after["gameState"], "Gameplay");
    const auto names = eventNames(s.replies[11]);
    // Gives the index of the first event of that name, or names.size() if there is none. The last
    // of the three comparisons below keeps SaveProgress inside the list, and the two before it
    // then prove that the other events occurred too.
    const auto at = [&](const char* name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_LT(at("SetNormalColors"), at("IncreaseNumber"));
    EXPECT_LT(at("IncreaseNumber"), at("SaveProgress"));
    EXPECT_LT(at("SaveProgress"), static_cast<long>(names.size()));
    EXPECT_GE(std::count(names.begin(), names.end(), "UpdatePoints"), 3);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "krelpp"));

    EXPECT_EQ(after["canUndo"], true);
    EXPECT_EQ(s.replies[12]["undone"], true);
    const json& undone = s.replies[13];
    // Undo gives back the whole board as set_board sent it, refilled cells included, and with it
    // the score from before the move.
    EXPECT_EQ(undone["board"], board);
    EXPECT_EQ(undone["points"], 0);
    EXPECT_EQ(undone["canUndo"], false);
    EXPECT_EQ(s.replies[14]["undone"], false) << "one move deep";
}

TEST_F(DriverSessionTest, ABoardWithoutMovesIsLostAndTheRestartButtonDealsANewOne) {
    // The tiles run from 2 to 5. The lowest must not be 1, since a lone 1 is already a chain and
    // would leave a move on the board.
    const json quiet = quietBoard(2);
    finishTutorial(data);
    // set_board alone does not end the game, so moves_exist can be asked while it is still in
    // play; the loss comes with the tap that follows.
    const Session s = runDriver(data, {
                                          R"({"cmd":"settle"})",
                                          setBoard(quiet),
                                          R"({"cmd":"moves_exist"})",
                                          R"({"cmd":"log"})",
                                          R"({"cmd":"tap","screen":[5,5]})",
                                          R"({"cmd":"settle","timeout":5})",
                                          R"({"cmd":"state"})",
                                          R"({"cmd":"log"})",
                                          R"({"cmd":"tap_button","screen":"GameoverLose"})",
                                          R"({"cmd":"settle"})",
                                          R"({"cmd":"state"})",
                                          R"({"cmd":"moves_exist"})",
                                      });
    EXPECT_EQ(s.status, 0);
    ASSERT_EQ(s.replies.size(), 12u);
    for (const json& reply : s.replies)
        ASSERT_EQ(reply["ok"], true) << reply;
    EXPECT_EQ(s.replies[2]["value"], false);

    // The empty tap is a move: its end checks find no chain.
    EXPECT_EQ(s.replies[5]["settled"], false) << "the lose screen keeps board input locked";
    const json& lost = s.replies[6];
    EXPECT_EQ(lost["gameState"], "GameOverLose");
    EXPECT_EQ(lost["inputEnabled"], false);
    EXPECT_EQ(lost["board"], quiet);
    const json* loseScreen = screenOf(lost, "GameoverLose");
    ASSERT_NE(loseScreen, nullptr) << lost["screens"];
    EXPECT_EQ((*loseScreen)["alpha"], 1.0);
    // Every text element of the screen, by its name.
    EXPECT_EQ((*loseScreen)["texts"], json({{"title", "No more moves"},
                                            {"score", "Your score: 0"},
                                            {"best", "Best score: 0"},
                                            {"caption", "Restart"}}));
    EXPECT_EQ(s.replies[7]["debug"], json::array({"Fail"}));

    // The reply to tap_button names the point it touched, as two coordinates.
    EXPECT_EQ(s.replies[8]["point"].size(), 2u);
    // Settled again, unlike before the button: the new game has unlocked the board input.
    EXPECT_EQ(s.replies[9]["settled"], true);
    const json& restarted = s.replies[10];
    EXPECT_EQ(restarted["gameState"], "Gameplay");
    EXPECT_EQ(restarted["points"], 0);
    EXPECT_EQ(screenOf(restarted, "GameoverLose"), nullptr);
    EXPECT_NE(restarted["board"], quiet);
    EXPECT_EQ(restarted["board"].size(), 5u);
}

TEST_F(DriverSessionTest, StateReportsTheHintOnShowUntilATouch) {
    // The three 3s in the bottom row are the one move on the board, so the test knows which hint
    // has to come.
    json board = quietBoard(4);
    for (const int x : {0, 1, 2})
        board[x][0] = 3;
    finishTutorial(data);
    // The state is read 7 and then 9 seconds after the board is set, and the hint has to appear
    // between the two. No touch may be scripted before the second reading, as a touch takes the
    // hint away.
    const Session s = runDriver(data, {
                                          R"({"cmd":"settle"})",
                                          setBoard(board),
                                          R"({"cmd":"advance","seconds":7})",
                                          R"({"cmd":"state"})",
                                          R"({"cmd":"advance","seconds":2})",
                                          R"({"cmd":"state"})",
                                          R"({"cmd":"tap","screen":[5,5]})",
                                          R"({"cmd":"state"})",
                                      });
    ASSERT_EQ(s.replies.size(), 8u);
    EXPECT_TRUE(s.replies[3]["hint"].is_null()) << s.replies[3]["hint"];
    const json& shown = s.replies[5]["hint"];
    // The row can be walked from either end, and both directions are right; a chain that started
    // in the middle could not take in all three tiles.
    EXPECT_TRUE(shown == json::parse("[[0,0],[1,0],[2,0]]") ||
                shown == json::parse("[[2,0],[1,0],[0,0]]"))
        << shown;
    EXPECT_TRUE(s.replies[7]["hint"].is_null()) << "a touch hides it";
}

TEST_F(DriverSessionTest, StateAndEventsHaveTheDocumentedShape) {
    finishTutorial(data);
    const Session s = runDriver(data, {R"({"cmd":"state"})", R"({"cmd":"settle"})",
                                       R"({"cmd":"state"})", R"({"cmd":"events"})"});
    ASSERT_EQ(s.replies.size(), 4u);
    // This state is the very first request: there is no board yet, which is reported as an empty
    // array and not as null.
    EXPECT_EQ(s.replies[0]["frame"], 0) << "no frame runs before the first command";
    EXPECT_EQ(s.replies[0]["board"], json::array());
    EXPECT_EQ(s.replies[0]["settled"], false);

    const json& state = s.replies[2];
    std::vector<std::string> keys;
    for (const auto& [key, value] : state.items())
        keys.push_back(key);
    const std::vector<std::string> documented = {"ok",
                                                 "gameState",
                                                 "previousGameState",
                                                 "inputEnabled",
                                                 "settled",
                                                 "tutorial",
                                                 "tutorialLevel",
                                                 "tutorialIndex",
                                                 "mode",
                                                 "points",
                                                 "bestPoints",
                                                 "level",
                                                 "winned",
                                                 "saveExists",
                                                 "board",
                                                 "bestNumber",
                                                 "chain",
                                                 "canUndo",
                                                 "hint",
                                                 "screens",
                                                 "notice",
                                                 "time",
                                                 "frame"};
    // Compared as sets, because the order of the keys does not matter here, while a missing key
    // and an undocumented one both fail. A new field in the state reply needs a new entry in the
    // list above.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()),
              std::set<std::string>(documented.begin(), documented.end()));
    EXPECT_EQ(state["previousGameState"], "PreGameplay");
    EXPECT_EQ(state["mode"], "Classic") << "no mode stored";
    EXPECT_EQ(state["tutorial"], false);
    EXPECT_TRUE(state["tutorialLevel"].is_null());
    ASSERT_EQ(state["board"].size(), 5u);
    EXPECT_EQ(state["board"][0].size(), 6u);
    int best = 0, count = 0;
    // The first pass finds the highest tile and the second counts it, since the count needs the
    // final maximum. A board whose highest tile is a 5 that stands on three cells has to report
    // [5, 3].
    for (const json& column : state["board"])
        for (const json& cell : column)
            best = std::max(best, cell.get<int>());
    for (const json& column : state["board"])
        for (const json& cell : column)
            count += cell == best ? 1 : 0;
    EXPECT_EQ(state["bestNumber"], json::array({best, count}));
    const json* gameplay = screenOf(state, "Gameplay");
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ((*gameplay)["interactable"], true);
    EXPECT_EQ((*gameplay)["texts"]["best"], std::to_string(best));
    EXPECT_TRUE((*gameplay)["texts"].contains("score"));
    EXPECT_TRUE((*gameplay)["texts"].contains("count"));
    EXPECT_GT(state["time"].get<double>(), 0.0);

    const json& events = s.replies[3]["events"];
    ASSERT_FALSE(events.empty());
    // Events are collected from the start of the game until they are first read, so the oldest one
    // in the list is the first broadcast of the start.
    EXPECT_EQ(events[0], json::parse(R"({"name":"PreGameStateChange","args":["Menu","Menu"]})"));
    const auto names = eventNames(s.replies[3]);
    const auto build = std::find(names.begin(), names.end(), "BuildNewLevel") - names.begin();
    // Without the event, build would equal the size of the list; the assertion stops the test
    // before the next line indexes past the end.
    ASSERT_LT(build, static_cast<long>(events.size()));
    EXPECT_EQ(events[build]["args"], json::array({false}));
}

// cell_point and button_point name the points that press and tap_button touch, and refuse what
// press and tap_button refuse, without running a frame.
TEST_F(DriverSessionTest, PointQueriesNameWhatAFingerWouldTouch) {
    finishTutorial(data);
    // The queries are placed by what they need: one before the first frame, when no board exists,
    // one between settle and state, so that the frame numbers can be compared, and one after the
    // lost game, when the GameoverLose screen is open.
    const Session s =
        runDriver(data, {
                            R"({"cmd":"cell_point","cell":[0,0]})",
                            R"({"cmd":"settle"})",
                            R"({"cmd":"cell_point","cell":[3,2]})",
                            R"({"cmd":"state"})",
                            R"({"cmd":"cell_point","cell":[5,0]})",
                            R"({"cmd":"button_point","screen":"GameoverLose"})",
                            R"({"cmd":"button_point","screen":"Gameplay","button":"Nope"})",
                            R"({"cmd":"button_point","screen":"Nope"})",
                            setBoard(quietBoard(2)),
                            R"({"cmd":"tap","screen":[5,5]})",
                            R"({"cmd":"advance","seconds":5})",
                            R"({"cmd":"button_point","screen":"GameoverLose"})",
                            R"({"cmd":"tap_button","screen":"GameoverLose"})",
                        });
    ASSERT_EQ(s.replies.size(), 13u);
    EXPECT_EQ(s.replies[0]["error"], "cell_point: no board yet");
    const json& point = s.replies[2]["point"];
    ASSERT_EQ(point.size(), 2u);
    EXPECT_EQ(s.replies[3]["frame"], s.replies[1]["frame"]) << "a query runs no frame";
    EXPECT_EQ(s.replies[4]["error"], "cell_point: cell [5, 0] is outside the 5 x 6 board");
    EXPECT_EQ(s.replies[5]["error"], "button_point: no GameoverLose screen is open");
    EXPECT_EQ(s.replies[6]["error"], "button_point: the Gameplay screen has no button Nope");
    // Only the beginning is compared, as the message goes on with the list of the screen types.
    EXPECT_EQ(s.replies[7]["error"].get<std::string>().rfind("button_point: screen must name", 0),
              0u);
    // The query is sent before the tap, while the screen is still open, and has to name the same
    // point that the tap then touches.
    EXPECT_EQ(s.replies[11]["point"], s.replies[12]["point"]);

    // A new game of the same seed: the same board, where the point lies on the cell.
    const TempFolder fresh;
    finishTutorial(fresh);
    // Both sessions run with the default seed 7, so the point from the first one can be replayed
    // as a plain screen position. No release follows, so the pressed tile is still in the chain
    // when the state is read.
    const Session press =
        runDriver(fresh, {R"({"cmd":"settle"})", json{{"cmd", "press"}, {"screen", point}}.dump(),
                          R"({"cmd":"state"})"});
    EXPECT_EQ(press.last()["chain"], json::parse("[[3,2]]"));
}

TEST_F(DriverSessionTest, QuitWritesTheSaveFileAndStopsReading) {
    finishTutorial(data);
    const Session s =
        runDriver(data, {R"({"cmd":"settle"})", R"({"cmd":"pause"})", R"({"cmd":"resume"})",
                         R"({"cmd":"quit"})", R"({"cmd":"state"})"});
    EXPECT_EQ(s.status, 0);
    ASSERT_EQ(s.replies.size(), 4u) << "nothing is read after quit";
    EXPECT_EQ(s.last()["ok"], true);
    // The record written before the session held no board; the one written now holds the
    // board in play.
    const PlayerProgress saved = savedProgress(data);
    EXPECT_TRUE(saved.SaveExists);
    EXPECT_EQ(saved.Grid.size(), 5u);
    EXPECT_GT(saved.appQuitTime, 0.0);
}

TEST_F(DriverSessionTest, RestartStartsTheGameAgainFromTheDataFolder) {
    finishTutorial(data);
    // The save file wraps each column in an object under RowInt, unlike the board of the protocol,
    // which is plain arrays. The record below is passed to restart in the file's own form.
    json stored = json::array();
    for (const json& column : quietBoard(6))
        stored.push_back({{"RowInt", column}});
    // Put into the record so that the game restarted from it goes to normal play and shows the
    // stored board, not a tutorial level.
    const int tutorialDone = static_cast<int>(shippedLevels().size());
    const json record = {{"Winned", false},
                         {"Points", 17},
                         {"BestPoints", 40},
                         {"Level", 0},
                         {"tutorialLevel", tutorialDone},
                         {"SaveExists", true},
                         {"Grid", stored},
                         {"appQuitTime", 0.0}};
    // The cases differ in where the restarted game gets its data: the file written on leaving the
    // old game, a record sent along with the request, or no record at all, which brings back the
    // tutorial.
    struct Case {
        const char* name;
        std::string restart;
        bool tutorial;
        int points;
        json board; // null: the board that was in play before the restart
    } cases[] = {
        {"from the folder as the quit left it", R"({"cmd":"restart"})", false, 0, nullptr},
        {"from a record written first", json{{"cmd", "restart"}, {"save", record}}.dump(), false,
         17, quietBoard(6)},
        {"as a new player", R"({"cmd":"restart","save":null,"seed":9})", true, 0, nullptr},
    };
    json inPlay = quietBoard(2);
    // Turns the 3 at [1,0] into a 2 between the 2s at [0,0] and [2,0], so a chain of two is there
    // on either side.
    inPlay[1][0] = 2; // a pair of 2s: the game goes on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's restart is the fourth request, and one frame after it is enough for the state
        // to show the new game.
        const Session s = runDriver(data, {R"({"cmd":"settle"})", setBoard(inPlay),
                                           R"({"cmd":"tap","screen":[5,5]})", c.restart,
                                           R"({"cmd":"frames","count":1})", R"({"cmd":"state"})"});
        ASSERT_EQ(s.replies.size(), 6u);
        // The exact object is expected: the clock and the frame counter begin again, and no frame
        // of the new game has run when the reply is written.
        EXPECT_EQ(s.replies[3], (json{{"ok", true}, {"time", 0.0}, {"frame", 0}}));
        const json& state = s.last();
        EXPECT_EQ(state["tutorial"], c.tutorial);
        EXPECT_EQ(state["points"], c.points);
        // A new player starts on a tutorial level, so there is no board from before the restart to
        // compare with.
        if (!c.tutorial) {
            EXPECT_EQ(state["board"], c.board.is_null() ? inPlay : c.board);
        }
        // Each session leaves its own save file behind, with a board and perhaps points. Writing
        // the plain record over it lets the next session start in normal play with a score of 0.
        finishTutorial(data);
    }
    const Session bad =
        runDriver(data, {R"({"cmd":"restart","save":3})", R"({"cmd":"restart","seed":-1})"});
    // at() throws if a reply is missing, so the number of replies needs no assertion of its own.
    // The second reply also shows that a refused restart leaves the session running.
    EXPECT_EQ(bad.replies.at(0)["error"], "restart: save must be an object or null");
    EXPECT_EQ(bad.replies.at(1)["error"],
              "restart: seed must be a whole number from 0 to 4294967295");
}

// Request lines handed to a reader one at a time; the hook of a line runs just before the line is
// read, so after the reply to the line before it.
class ScriptedInput : public std::streambuf {
public:
    // An empty hook is allowed and means that nothing happens before the line is read.
    struct Line {
        std::string text;
        std::function<void()> hook;
    };
    explicit ScriptedInput(std::vector<Line> lines) : m_lines(std::move(lines)) {}

protected:
    // The stream calls this when its buffer is used up. Handing out a single line per call is what
    // puts a hook between two requests: with more text in the buffer, the reader could already
    // hold the next request before the hook ran.
    int_type underflow() override {
        if (m_next == m_lines.size())
            return traits_type::eof();
        Line& line = m_lines[m_next++];
        if (line.hook)
            line.hook();
        // setg only keeps pointers into this text, so it lives in a member and stays unchanged
        // until the next call; a local string would be gone before the reader got to it.
        m_current = line.text + "\n";
        setg(m_current.data(), m_current.data(), m_current.data() + m_current.size());
        // Returns the first character without consuming it, as underflow must. The added newline
        // means there is one even for an empty line, and to_int_type keeps each byte distinct from
        // the end-of-file value.
        return traits_type::to_int_type(m_current.front());
    }

private:
    std::vector<Line> m_lines;
    std::size_t m_next = 0;
    std::string m_current;
};

// Each fault gets a session that starts on whole assets and is then told to restart on broken
// ones. The restart has to be answered with the reason, and the request after it must get no
// answer.
TEST_F(DriverSessionTest, ARestartWhoseGameCannotStartEndsTheSessionWithStatus1) {
    for (const AssetFault& fault : kGameplayFaults) {
        SCOPED_TRACE(fault.name);
        // A separate copy for each fault, since breakAssets writes into it; the folder of
        // sessionAssets() is shared and has to stay whole.
        const GameplayAssets assets(5, 6, 1, 5);
        const FaultyAssets broken(fault);
        // Between the two starts, the assets get the fault.
        const auto breakAssets = [&] {
            const std::filesystem::path file = std::filesystem::path(assets.path()) / fault.file;
            // A fault with from set replaces the file by its broken version, and one without it
            // removes the file. The option to overwrite is needed because the target exists
            // already, and copy_file would otherwise fail.
            if (fault.from)
                std::filesystem::copy_file(broken.path() / fault.file, file,
                                           std::filesystem::copy_options::overwrite_existing);
            else
                std::filesystem::remove(file);
        };
        // The hook hangs on the restart line and runs when that line is asked for, so settle still
        // ran on the whole assets.
        ScriptedInput script({{R"({"cmd":"settle"})", {}},
                              {R"({"cmd":"restart"})", breakAssets},
                              {R"({"cmd":"state"})", {}}});
        std::istream in(&script);
        std::ostringstream out;
        // Filled in by hand and not by parse; the fields that are not set here keep their
        // defaults.
        DriverOptions options;
        options.dataFolder = data.path().string();
        options.assetsFolder = assets.path();
        EXPECT_EQ(DriverSession::run(options, in, out), 1);

        std::istringstream replies(out.str());
        std::vector<json> lines;
        for (std::string line; std::getline(replies, line);)
            lines.push_back(json::parse(line));
        ASSERT_EQ(lines.size(), 2u) << "a request reached the game that did not start";
        EXPECT_EQ(lines[0]["ok"], true);
        EXPECT_EQ(lines[1]["ok"], false);
        const std::string error = lines[1]["error"];
        EXPECT_TRUE(error.starts_with("restart: the game did not start again: ")) << error;
        // The start and the end of the message are fixed, the end being the fault's own line; what
        // stands between them is left open.
        EXPECT_TRUE(error.ends_with(fault.line)) << error;
    }
}

TEST_F(DriverSessionTest, TheSeedDecidesTheBoard) {
    const auto boardFor = [](const char* seed) {
        // A new folder for each call: a save file from an earlier session would bring back its
        // board, and the seed would not decide anything.
        TempFolder fresh;
        finishTutorial(fresh);
        // The lambda returns a json by value, so the board is copied out before the temporary
        // Session it belongs to is destroyed.
        return runDriver(fresh, {R"({"cmd":"settle"})", R"({"cmd":"state"})"}, {"--seed", seed})
            .last()["board"];
    };
    EXPECT_EQ(boardFor("9"), boardFor("9"));
    EXPECT_NE(boardFor("9"), boardFor("10"));
}

// The board a tutorial level is built with, in the layout of state's board: a text page's
// cells stay empty.
json boardOf(const TutorialLevelSO& level) {
    json columns = json::array();
    const glm::ivec2 size = level.Board.size();
    for (int x = 0; x < size.x; ++x) {
        json& rows = columns.emplace_back(json::array());
        // valueAt is asked only for levels that build a board. A text page still gives the full
        // grid of its size, with null in each cell, and not an empty array.
        for (int y = 0; y < size.y; ++y)
            rows.push_back(level.GenerateBoard ? json(valueAt(level, {x, y})) : json());
    }
    return columns;
}

// The order of the cells is kept, because the drag leads the pointer through them one after
// another. Each pair of numbers becomes an array [x, y].
std::string dragAlong(const std::vector<glm::ivec2>& chain) {
    json cells = json::array();
    for (const glm::ivec2 cell : chain)
        cells.push_back({cell.x, cell.y});
    return json{{"cmd", "drag"}, {"cells", cells}}.dump();
}

// --mode and restart's mode store the mode as the player's choice would: the board dealt is the
// mode's, and state names it; a mode the configuration lacks ends the session.
TEST_F(DriverSessionTest, TheModeAskedForDealsItsBoard) {
    finishTutorial(data);
    json modes = json::array();
    // The upper end of RandRange is exclusive, hence high + 1: Relaxed is written as [1, 4] and
    // deals 1 to 3. The modes also differ in their number of columns, so a board shows which one
    // dealt it.
    for (const auto& [name, columns, low, high] :
         {std::tuple{"Relaxed", 4, 1, 3}, {"Classic", 5, 1, 5}, {"Expert", 6, 3, 5}})
        modes.push_back(
            {{"Name", name}, {"GridSize", {columns, 6}}, {"RandRange", {low, high + 1}}});
    const GameplayAssets assets(json{{"Modes", modes}});
    // The command line takes the mode in lower case, while restart takes the name as the
    // configuration writes it. The caller's --assets follows the one runDriver adds, and the three
    // modes are read from it.
    const Session s = runDriver(data,
                                {R"({"cmd":"settle"})", R"({"cmd":"state"})",
                                 R"({"cmd":"restart","mode":"Expert"})", R"({"cmd":"settle"})",
                                 R"({"cmd":"state"})", R"({"cmd":"restart","mode":"Easy"})"},
                                {"--mode", "relaxed", "--assets", assets.path()});
    EXPECT_EQ(s.status, 1) << "the unknown mode ends the session";
    // Six replies to six requests: the last restart is still answered before the session ends with
    // status 1.
    ASSERT_EQ(s.replies.size(), 6u) << s.err;
    struct Case {
        std::size_t reply;
        const char* mode;
        std::size_t columns;
        int low, high;
    } cases[] = {{1, "Relaxed", 4, 1, 3}, {4, "Expert", 6, 3, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const json& state = s.replies[c.reply];
        EXPECT_EQ(state["mode"], c.mode);
        ASSERT_EQ(state["board"].size(), c.columns);
        for (const json& column : state["board"])
            for (const json& value : column) {
                // get<int> throws on null, so an empty cell fails here as well as a value out of
                // range.
                EXPECT_GE(value.get<int>(), c.low);
                EXPECT_LE(value.get<int>(), c.high);
            }
    }
    EXPECT_EQ(s.replies[5].value("error", ""),
              "restart: the game did not start again: The gameplay configuration has no mode "
              "named Easy");
    // The setting is read back from the data folder after the child has ended; it stays there
    // although the start that asked for it failed.
    EXPECT_EQ(engine::Preferences(data.path().string()).getString("settings.mode"), "Easy")
        << "stored as asked, and read as Classic by the next start";
}

// A new player on a fresh data folder: each text page's button is tapped, each board gets the
// move its hand shows, and normal play follows the last level.
TEST_F(DriverSessionTest, TheShippedTutorialIsPlayedThroughTheProtocolIntoNormalPlay) {
    // The script and the expectations are both built from the shipped levels, so a level that is
    // added, removed or reordered needs no change here. finishTutorial is left out on purpose: the
    // empty folder makes a new player.
    const auto& levels = shippedLevels();
    ASSERT_FALSE(levels.empty());
    constexpr const char* kNoButton = "tap_button: the Tutorial screen has no button NextButton";
    std::vector<std::string> lines;
    std::vector<std::size_t> shownAt; // the state reply of each level
    for (const TutorialLevelSO* level : levels) {
        // A text page builds no board, so it never settles: give the level time to start.
        lines.emplace_back(level->GenerateBoard ? R"({"cmd":"settle"})"
                                                : R"({"cmd":"advance","seconds":4})");
        // Taken before the push, so it is the index of the state request itself. A text page adds
        // three requests and a board level four, so the positions have to be recorded: a text page
        // first puts its state at 1 and that of the next level at 4.
        shownAt.push_back(lines.size());
        lines.emplace_back(R"({"cmd":"state"})");
        // A board level hides the button; its move is the one way on.
        lines.emplace_back(R"({"cmd":"tap_button","screen":"Tutorial","button":"NextButton"})");
        if (level->GenerateBoard)
            lines.push_back(dragAlong(shownChain(*level)));
    }
    // The index of the settle that follows the last level; the state, the events and the quit are
    // at end + 1, end + 2 and end + 3.
    const std::size_t end = lines.size();
    for (const char* line :
         {R"({"cmd":"settle"})", R"({"cmd":"state"})", R"({"cmd":"events"})", R"({"cmd":"quit"})"})
        lines.emplace_back(line);
    const Session s = runDriver(data, lines);
    EXPECT_EQ(s.status, 0);
    ASSERT_EQ(s.replies.size(), lines.size()) << s.err;

    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i);
        const TutorialLevelSO& level = *levels[i];
        const std::size_t at = shownAt[i];
        // The reply just before the state belongs to the settle or advance that let the level
        // start. The one after the state answers the button, and the one after that, on board
        // levels only, answers the drag.
        const json& opening = s.replies[at - 1];
        EXPECT_EQ(opening["ok"], true) << opening;
        if (level.GenerateBoard) {
            EXPECT_EQ(opening["settled"], true);
        }
        const json& state = s.replies[at];
        EXPECT_EQ(state["tutorial"], true);
        EXPECT_EQ(state["tutorialLevel"], level.assetPath());
        EXPECT_EQ(state["tutorialIndex"], i);
        EXPECT_EQ(state["inputEnabled"], true);
        EXPECT_EQ(state["board"], boardOf(level));
        EXPECT_EQ(screenOf(state, "Gameplay"), nullptr);
        const json* screen = screenOf(state, "Tutorial");
        ASSERT_NE(screen, nullptr) << state["screens"];
        EXPECT_EQ((*screen)["alpha"], 1.0);
        EXPECT_EQ((*screen)["texts"]["description"], level.Description);
        const json& tapped = s.replies[at + 1];
        if (level.GenerateBoard) {
            // On a board level the refusal is the expected result: the button is tried to show
            // that it cannot skip the move.
            EXPECT_EQ(tapped.value("error", ""), kNoButton) << tapped;
            EXPECT_EQ(s.replies[at + 2]["ok"], true) << s.replies[at + 2];
        } else {
            // The caption is compared on text pages only, since a board level shows no button.
            EXPECT_EQ((*screen)["texts"]["caption"], level.ButtonText);
            EXPECT_EQ(tapped["ok"], true) << tapped;
        }
    }

    EXPECT_EQ(s.replies[end]["settled"], true);
    const json& normal = s.replies[end + 1];
    EXPECT_EQ(normal["gameState"], "Gameplay");
    EXPECT_EQ(normal["tutorial"], false);
    EXPECT_TRUE(normal["tutorialLevel"].is_null());
    // One past the last level, the value that finishTutorial writes for a player who is done.
    EXPECT_EQ(normal["tutorialIndex"], levels.size());
    EXPECT_EQ(normal["points"], 0);
    EXPECT_EQ(normal["board"].size(), 5u);
    EXPECT_EQ(screenOf(normal, "Tutorial"), nullptr);
    const json* gameplay = screenOf(normal, "Gameplay");
    ASSERT_NE(gameplay, nullptr) << normal["screens"];
    EXPECT_EQ((*gameplay)["interactable"], true);

    // Each level started once, in order, named by its asset; nothing was saved on the way.
    json started = json::array();
    // This is the only events request of the script, so the list reaches back to the start of the
    // session and covers each level.
    for (const json& e : s.replies[end + 2]["events"])
        if (e["name"] == "BuildNewTutorialLevel")
            started.push_back(e["args"][0]);
    json expected = json::array();
    for (const TutorialLevelSO* level : levels)
        expected.push_back(level->assetPath());
    EXPECT_EQ(started, expected);
    const auto names = eventNames(s.replies[end + 2]);
    // Follows from the same complete list, so it holds for the time up to the events request; the
    // quit comes after it.
    EXPECT_EQ(std::count(names.begin(), names.end(), "SaveProgress"), 0);
    // Quitting in normal play writes the finished tutorial to the file.
    EXPECT_EQ(savedProgress(data).tutorialLevel, static_cast<int>(levels.size()));
}

TEST_F(DriverSessionTest, ABadCommandLineExitsWithStatus2) {
    // The range of --fps starts at 1, so 0 is refused before a game starts, and the state request
    // that is already waiting gets no reply.
    const Session s = runDriver(data, {R"({"cmd":"state"})"}, {"--fps", "0"});
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(s.replies.empty());
    // Searched for and not compared as a whole, so other text around the message does no harm.
    EXPECT_NE(s.err.find("numchain: --fps needs a whole number from 1 to 10000"), std::string::npos)
        << s.err;
}

} // namespace

namespace {

// The pause menu as a test drives it: its button, Escape, and the sound switch, whose setting
// outlives the session and silences the next one.
TEST_F(DriverSessionTest, TheMenuOpensAndClosesAndTheSoundSwitchSilencesTheNextSession) {
    finishTutorial(data);
    // Kept apart because the second session repeats the same three requests. Their sounds reply
    // names a tile in the first session, so an empty one later means silence and not a missed
    // touch.
    const std::vector<std::string> press = {R"({"cmd":"press","cell":[0,0]})",
                                            R"({"cmd":"release"})", R"({"cmd":"sounds"})"};
    // The first Escape closes the menu that the button opened, and the second opens it again for
    // the sound switch. While the menu is open the script uses advance, since the board input is
    // off and settle would wait for it.
    std::vector<std::string> first = {
        R"({"cmd":"settle"})",
        press[0],
        press[1],
        press[2],
        R"({"cmd":"settle"})",
        R"({"cmd":"tap_button","screen":"Gameplay","button":"Menu"})",
        R"({"cmd":"advance","seconds":0.5})",
        R"({"cmd":"state"})",
        R"({"cmd":"key","key":"escape"})",
        R"({"cmd":"advance","seconds":0.5})",
        R"({"cmd":"state"})",
        R"({"cmd":"key","key":"escape"})",
        R"({"cmd":"advance","seconds":0.5})",
        R"({"cmd":"tap_button","screen":"Pause","button":"Sound"})",
        R"({"cmd":"advance","seconds":0.5})",
        R"({"cmd":"state"})",
        R"({"cmd":"tap_button","screen":"Pause","button":"Resume"})",
        R"({"cmd":"settle"})",
    };
    const Session s = runDriver(data, first);
    ASSERT_EQ(s.replies.size(), first.size());
    for (const json& reply : s.replies)
        ASSERT_EQ(reply["ok"], true) << reply;
    // Keeps the order in which state lists the screens. The check of the sound caption depends on
    // it, as it takes the Pause screen to be the second one.
    const auto screenTypes = [](const json& state) {
        std::vector<std::string> types;
        for (const json& screen : state["screens"])
            types.push_back(screen["type"]);
        return types;
    };
    EXPECT_EQ(s.replies[3]["sounds"].front(), "select-0") << "a touched tile is heard";
    EXPECT_EQ(screenTypes(s.replies[7]), (std::vector<std::string>{"Gameplay", "Pause"}));
    EXPECT_EQ(s.replies[7]["inputEnabled"], false);
    EXPECT_EQ(screenTypes(s.replies[10]), (std::vector<std::string>{"Gameplay"}));
    EXPECT_EQ(s.replies[10]["inputEnabled"], true);
    EXPECT_EQ(s.replies[15]["screens"][1]["texts"]["soundCaption"], "Sound: off");
    EXPECT_EQ(s.replies[17]["settled"], true);

    // Uses the same data folder as the first session, which is the one way the setting can reach
    // this process.
    const Session next = runDriver(data, {R"({"cmd":"settle"})", press[0], press[1], press[2]});
    ASSERT_EQ(next.replies.size(), 4u);
    EXPECT_EQ(next.replies[3]["sounds"], json::array()) << "the sound setting was lost";
}

} // namespace
