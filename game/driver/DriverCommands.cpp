/*
 * Carries out the driver's requests on a headless game that this class owns. Installing binds each
 * command name to a handler, which reads its checked arguments, acts on the game and in most cases
 * replies with the game's clock. Input handlers run a frame after each pointer or key change, so
 * the game meets the changes one at a time. A restart replaces the game object, so the handlers
 * and the queries reach it through the owning pointer on each call rather than keeping a
 * reference.
 */
#include "game/driver/DriverCommands.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/chain/UndoController.hpp"
#include "game/driver/GameReport.hpp"
#include "game/flow/Encryptor.hpp"

#include "engine/platform/ReplaceFile.hpp"

#include <algorithm>
#include <filesystem>

namespace {

using Json = nlohmann::ordered_json;

// One request runs at most an hour of game time, or a million frames: at the driver's pace
// (some 270,000 idle frames a second) every reply comes within seconds.
constexpr double kMaxSeconds = 3600.0;
constexpr int kMaxFrames = 1'000'000;

const char* hapticName(engine::HapticImpulse impulse) {
    switch (impulse) {
    case engine::HapticImpulse::Light:
        return "light";
    case engine::HapticImpulse::Medium:
        return "medium";
    case engine::HapticImpulse::Warning:
        return "warning";
    }
    return "unknown";
}

// The save file of the data folder made to hold record (its JSON as the game stores it), or
// removed for null: the next start is a new player's.
bool writeSaveFile(const std::filesystem::path& folder, const nlohmann::json& record) {
    const std::filesystem::path file = folder / "krelpp";
    std::error_code ec;
    // Removing a file that is not there returns false but sets no error, so a folder without a
    // save counts as success. Only a real file system error makes this fail.
    if (record.is_null())
        return std::filesystem::remove(file, ec) || !ec;
    std::string why;
    return engine::replaceFile(file.string(), Encryptor::EncryptBase64(record.dump()), why);
}

} // namespace

DriverCommands::DriverCommands(const HeadlessGame::Settings& settings)
    : m_settings(settings), m_game(std::make_unique<HeadlessGame>(settings)), m_queries([this] {
          // Evaluated when the queries ask for their target, because a restart destroys the game;
          // a pointer stored once would dangle after it.
          return DriverQueries::Target{m_game.get(), &m_game->recorder()};
      }) {
    // Has to follow the game's construction, since the context belongs to the game's scene.
    m_gameScope.emplace(m_game->scene().context());
}

void DriverCommands::install(DriverProtocol& protocol) {
    const auto add = [&](std::string name, std::vector<std::string> arguments,
                         Reply (DriverCommands::*handler)(const CommandArgs&)) {
        // The stored handler captures this object's address, so the object must stay in place for
        // as long as the protocol may call it.
        protocol.add(std::move(name), std::move(arguments),
                     [this, handler](const CommandArgs& args) { return (this->*handler)(args); });
    };
    add("advance", {"seconds"}, &DriverCommands::advance);
    add("frames", {"count"}, &DriverCommands::frames);
    add("settle", {"timeout"}, &DriverCommands::settle);
    add("press", {"cell", "screen"}, &DriverCommands::press);
    add("move", {"cell", "screen"}, &DriverCommands::move);
    add("release", {}, &DriverCommands::release);
    add("drag", {"cells"}, &DriverCommands::drag);
    add("tap", {"screen"}, &DriverCommands::tap);
    add("tap_button", {"screen", "button"}, &DriverCommands::tapButton);
    add("key", {"key"}, &DriverCommands::key);
    add("pause", {}, &DriverCommands::pause);
    add("resume", {}, &DriverCommands::resume);
    add("quit", {}, &DriverCommands::quit);
    add("restart", {"save", "seed", "mode"}, &DriverCommands::restart);
    add("undo", {}, &DriverCommands::undo);
    add("set_board", {"board"}, &DriverCommands::setBoard);
    add("sounds", {}, &DriverCommands::sounds);
    add("haptics", {}, &DriverCommands::haptics);
    m_queries.install(protocol);
}

DriverCommands::Reply DriverCommands::advance(const CommandArgs& args) {
    m_game->advance(args.number("seconds", kMaxSeconds));
    return clock();
}

DriverCommands::Reply DriverCommands::frames(const CommandArgs& args) {
    m_game->frames(args.count("count", kMaxFrames));
    return clock();
}

// Running out of time is a normal reply with "settled" false, not an error. Without a timeout
// argument it waits up to 30 seconds of game time.
DriverCommands::Reply DriverCommands::settle(const CommandArgs& args) {
    const double timeout = args.number("timeout", kMaxSeconds, 30.0);
    Json j;
    j["settled"] = m_game->runUntil([this] { return m_game->settled(); }, timeout);
    // Read after the run, so the reply shows the time at which the board settled or the wait
    // ended.
    j.update(clock());
    return j;
}

// The pointer stays down after the reply, so a script can build a drag from press, any number of
// moves and a release.
DriverCommands::Reply DriverCommands::press(const CommandArgs& args) {
    m_game->pointerDown(pointerTarget(args));
    m_game->frame();
    return clock();
}

DriverCommands::Reply DriverCommands::move(const CommandArgs& args) {
    m_game->pointerMove(pointerTarget(args));
    m_game->frame();
    return clock();
}

DriverCommands::Reply DriverCommands::release(const CommandArgs&) {
    m_game->pointerUp();
    m_game->frame();
    return clock();
}

DriverCommands::Reply DriverCommands::drag(const CommandArgs& args) {
    std::vector<glm::vec2> points;
    // All cells become screen points before the pointer goes down, so a cell that fails here
    // leaves no drag half done.
    for (const glm::ivec2 cell : args.cells("cells"))
        points.push_back(DriverQueries::cellPoint(*m_game, args, cell));
    // There is a first point because the argument reader demands at least one cell. Each step gets
    // its own frame: three cells take four frames, one for the press, two for the moves and one
    // for the release.
    m_game->pointerDown(points.front());
    m_game->frame();
    for (std::size_t i = 1; i < points.size(); ++i) {
        m_game->pointerMove(points[i]);
        m_game->frame();
    }
    m_game->pointerUp();
    m_game->frame();
    return clock();
}

DriverCommands::Reply DriverCommands::tap(const CommandArgs& args) {
    m_game->tap(args.point("screen"));
    return clock();
}

DriverCommands::Reply DriverCommands::tapButton(const CommandArgs& args) {
    // Worked out before the tap, which may change or close the screen; the reply then tells where
    // the tap landed.
    const glm::vec2 centre = DriverQueries::buttonPoint(*m_game, args);
    m_game->tap(centre);
    Json j;
    j["point"] = Json::array({centre.x, centre.y});
    j.update(clock());
    return j;
}

DriverCommands::Reply DriverCommands::key(const CommandArgs& args) {
    const std::string name = args.text("key");
    // An unknown name and the name of the empty key are both refused, before any input is sent.
    const std::optional<engine::Key> key = engine::keyFromName(name);
    if (!key || *key == engine::Key::None)
        args.fail("key must name a key (escape, space, a, digit1, ...), not " + name);
    // The key is held for one frame and let go in the next, so the game sees both the press and
    // the release.
    m_game->key(*key, true);
    m_game->frame();
    m_game->key(*key, false);
    m_game->frame();
    return clock();
}

DriverCommands::Reply DriverCommands::pause(const CommandArgs&) {
    m_game->pause(true);
    return clock();
}

DriverCommands::Reply DriverCommands::resume(const CommandArgs&) {
    m_game->pause(false);
    return clock();
}

DriverCommands::Reply DriverCommands::quit(const CommandArgs&) {
    m_game->quit();
    return clock();
}

DriverCommands::Reply DriverCommands::restart(const CommandArgs& args) {
    // Works on a copy, so a seed or mode given here holds for this restart only. A later restart
    // without them goes back to the settings the session started with.
    HeadlessGame::Settings settings = m_settings;
    if (args.has("seed"))
        settings.seed = args.seed("seed");
    if (args.has("mode"))
        settings.mode = args.text("mode");
    // Absent and null mean different things: without "save" the file is left alone, while null
    // removes it. Every argument is read before the old game quits, so a badly typed one is
    // refused with that game still running.
    const bool replaceSave = args.has("save");
    const nlohmann::json record = replaceSave ? args.objectOrNull("save") : nlohmann::json();
    m_game->quit();
    // The old game goes first, and its context before it; the new one starts from the
    // starter's, as the first did.
    m_gameScope.reset();
    m_game.reset();
    // Written between the two games: the old one is gone and cannot write over the record, and the
    // new one has yet to read it. A failure is only noted here, so that a new game is in place
    // before the error is raised.
    const bool saveWritten = !replaceSave || writeSaveFile(m_settings.dataFolder, record);
    m_game = std::make_unique<HeadlessGame>(settings);
    m_gameScope.emplace(m_game->scene().context());
    if (!m_game->loaded()) {
        // The session ends after this reply (DriverSession): the game has nothing to answer with.
        const std::vector<std::string> errors = m_game->takeLog().error;
        args.fail("the game did not start again: " +
                  (errors.empty() ? std::string("see the error log") : errors.front()));
    }
    // The reply is an error, yet the new game is loaded and the session can go on with it.
    if (!saveWritten)
        args.fail("could not write the save file in " + m_settings.dataFolder +
                  "; the game started from the folder as it was");
    return clock();
}

DriverCommands::Reply DriverCommands::undo(const CommandArgs&) {
    Json j;
    j["undone"] = m_game->undoController().Undo();
    j.update(clock());
    return j;
}

DriverCommands::Reply DriverCommands::setBoard(const CommandArgs& args) {
    const std::vector<std::vector<int>> values = args.board("board");
    auto& numbers = m_game->grid().Numbers();
    // Every column is checked before any tile changes, because the loop below indexes the given
    // values by the board's own size and a short column would be read past its end. The outer list
    // holds columns: a board 5 wide and 6 high needs five lists of six.
    const bool sameShape =
        static_cast<int>(values.size()) == numbers.width() &&
        std::all_of(values.begin(), values.end(), [&](const std::vector<int>& column) {
            return static_cast<int>(column.size()) == numbers.height();
        });
    if (!sameShape) {
        const std::string given =
            values.empty() ? "empty"
                           : DriverQueries::sizeText(static_cast<int>(values.size()),
                                                     static_cast<int>(values.front().size()));
        args.fail("the board is " + DriverQueries::sizeText(numbers.width(), numbers.height()) +
                  ", not " + given);
    }
    // Cells without a tile are skipped and their given values ignored, so this changes the values
    // of existing tiles but neither creates nor removes any. No frame is run, and the reply is
    // empty.
    for (int x = 0; x < numbers.width(); ++x)
        for (int y = 0; y < numbers.height(); ++y)
            if (Number* tile = numbers(x, y))
                tile->SetNumber(values[x][y]);
    return {};
}

DriverCommands::Reply DriverCommands::sounds(const CommandArgs&) {
    engine::RecordingAudioOutput& audio = m_game->platform().recordedAudio();
    Json j;
    // Copied into the reply before the record is cleared, so each call returns the sounds played
    // since the one before.
    j["sounds"] = Json(audio.played());
    audio.clear();
    return j;
}

DriverCommands::Reply DriverCommands::haptics(const CommandArgs&) {
    engine::HeadlessPlatform& platform = m_game->platform();
    Json names = Json::array();
    for (const engine::HapticImpulse impulse : platform.haptics())
        names.push_back(hapticName(impulse));
    // Cleared once the names are collected, so an impulse is reported a single time.
    platform.clearHaptics();
    Json j;
    j["haptics"] = std::move(names);
    return j;
}

glm::vec2 DriverCommands::pointerTarget(const CommandArgs& args) const {
    // The two answers are equal when both arguments are given or neither is, so this one
    // comparison refuses both cases.
    if (args.has("cell") == args.has("screen"))
        args.fail("give either cell or screen");
    return args.has("cell") ? DriverQueries::cellPoint(*m_game, args, args.cell("cell"))
                            : args.point("screen");
}

DriverCommands::Reply DriverCommands::clock() const {
    return GameReport::clock(*m_game);
}
