/*
 * Registers the driver's query commands and answers each with a JSON reply. A handler calls
 * m_source() for the game of that moment, then reports its state, takes what its recorder holds,
 * asks its grid about moves or works out a point. cellPoint and buttonPoint turn a missing target
 * into an error through args.fail, and point() is the last step that maps and wraps the two
 * coordinates.
 */
#include "game/driver/DriverQueries.hpp"

#include "game/board/GridController.hpp"
#include "game/driver/GameRecorder.hpp"
#include "game/driver/GameReport.hpp"
#include "game/driver/GameView.hpp"

#include <array>
#include <optional>

namespace {

using Json = nlohmann::ordered_json;

// Both the lookup and the error text walk this list, so a type left out of it can't be named in a
// request.
constexpr std::array kScreenTypes = {GUIScreenType::Gameplay,       GUIScreenType::GameoverWin,
                                     GUIScreenType::GameoverLose,   GUIScreenType::CoinsCollection,
                                     GUIScreenType::Reshuffle,      GUIScreenType::Tutorial,
                                     GUIScreenType::Pause,          GUIScreenType::Records,
                                     GUIScreenType::NewGameConfirm, GUIScreenType::Example};

// Compares whole names exactly, against the same guiScreenTypeName text that the state reply gives
// as a screen's "type".
std::optional<GUIScreenType> screenTypeNamed(const std::string& name) {
    for (const GUIScreenType type : kScreenTypes)
        if (guiScreenTypeName(type) == name)
            return type;
    return std::nullopt;
}

std::string screenTypeNames() {
    std::string names;
    // The separator goes in front of each name but the first, so the list has no trailing comma.
    for (const GUIScreenType type : kScreenTypes)
        names += (names.empty() ? "" : ", ") + guiScreenTypeName(type);
    return names;
}

std::string cellText(glm::ivec2 cell) {
    return "[" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "]";
}

} // namespace

std::string DriverQueries::sizeText(int columns, int rows) {
    return std::to_string(columns) + " x " + std::to_string(rows);
}

DriverQueries::DriverQueries(TargetSource source, PointMapping mapping)
    : m_source(std::move(source)), m_mapping(std::move(mapping)) {}

void DriverQueries::install(DriverProtocol& protocol) {
    const auto add = [&](std::string name, std::vector<std::string> arguments,
                         Reply (DriverQueries::*handler)(const CommandArgs&)) {
        // The handler is captured by value because add's parameters are gone once install returns.
        // The object itself is captured by pointer, so it must stay alive and in place for as long
        // as the protocol can call the commands.
        protocol.add(std::move(name), std::move(arguments),
                     [this, handler](const CommandArgs& args) { return (this->*handler)(args); });
    };
    add("state", {}, &DriverQueries::state);
    add("events", {}, &DriverQueries::events);
    add("log", {}, &DriverQueries::log);
    add("moves_exist", {}, &DriverQueries::movesExist);
    add("cell_point", {"cell"}, &DriverQueries::cellPointReply);
    // "button" may be left out of a request: buttonPoint tests for it with has() before reading
    // it.
    add("button_point", {"screen", "button"}, &DriverQueries::buttonPointReply);
}

glm::vec2 DriverQueries::cellPoint(const GameView& game, const CommandArgs& args, glm::ivec2 cell) {
    const auto point = game.cellToScreen(cell);
    // args.fail leaves by a CommandError, so the dereference below is reached only with a point.
    // Cell [7, 2] on a board of 5 columns and 6 rows fails with "cell [7, 2] is outside the 5 x 6
    // board".
    if (!point) {
        const auto& numbers = game.grid().Numbers();
        args.fail(numbers.empty() ? "no board yet"
                                  : "cell " + cellText(cell) + " is outside the " +
                                        sizeText(numbers.width(), numbers.height()) + " board");
    }
    return *point;
}

glm::vec2 DriverQueries::buttonPoint(const GameView& game, const CommandArgs& args) {
    const std::string name = args.text("screen");
    const auto type = screenTypeNamed(name);
    if (!type)
        args.fail("screen must name a screen type: " + screenTypeNames());
    // Tested apart from the button because buttonCentre returns nothing for a closed screen as
    // well as for an absent button, and the two need different messages.
    if (!game.openScreen(*type))
        args.fail("no " + name + " screen is open");
    // An empty name makes buttonCentre accept whichever button it finds first.
    const std::string button = args.has("button") ? args.text("button") : std::string();
    const auto centre = game.buttonCentre(*type, button);
    if (!centre)
        args.fail("the " + name + " screen has no " +
                  (button.empty() ? std::string("button") : "button " + button));
    return *centre;
}

DriverQueries::Reply DriverQueries::state(const CommandArgs&) {
    return GameReport::state(*m_source().view);
}

DriverQueries::Reply DriverQueries::events(const CommandArgs&) {
    Json list = Json::array();
    // takeEvents hands over the list and leaves the recorder's empty, so the next request gets
    // only newer broadcasts. The list belongs to this loop, which is why the names can be moved
    // out.
    for (GameRecorder::Event& event : m_source().recorder->takeEvents()) {
        Json& e = list.emplace_back();
        e["name"] = std::move(event.name);
        // The recorder keeps plain json while replies use ordered_json; these are different types,
        // so the value is converted instead of moved.
        e["args"] = Json(event.args);
    }
    Json j;
    j["events"] = std::move(list);
    return j;
}

// Order is kept within each of the two lists, but the reply doesn't tell how debug and error lines
// interleaved.
DriverQueries::Reply DriverQueries::log(const CommandArgs&) {
    GameRecorder::LogLines lines = m_source().recorder->takeLog();
    Json j;
    j["debug"] = std::move(lines.debug);
    j["error"] = std::move(lines.error);
    return j;
}

DriverQueries::Reply DriverQueries::movesExist(const CommandArgs&) {
    Json j;
    j["value"] = m_source().view->grid().CheckMovesExists();
    return j;
}

DriverQueries::Reply DriverQueries::cellPointReply(const CommandArgs& args) {
    return point(cellPoint(*m_source().view, args, args.cell("cell")));
}

DriverQueries::Reply DriverQueries::buttonPointReply(const CommandArgs& args) {
    return point(buttonPoint(*m_source().view, args));
}

// The mapping is applied here alone, so direct callers of cellPoint and buttonPoint get unmapped
// screen points.
DriverQueries::Reply DriverQueries::point(glm::vec2 screen) const {
    const glm::vec2 p = m_mapping ? m_mapping(screen) : screen;
    Json j;
    j["point"] = Json::array({p.x, p.y});
    return j;
}
