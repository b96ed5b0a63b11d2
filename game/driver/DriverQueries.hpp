#pragma once

#include "game/driver/DriverProtocol.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <string>

class GameRecorder;
class GameView;

// The driver's read-only commands: they run no frame and change nothing, so they can be asked
// of a game that runs on its own (in a browser) as well as of the headless one. state, events,
// log and moves_exist (docs/driver.md), and the points a finger would touch: cell_point (a
// board cell's resting position) and button_point (the centre of an open screen's button).
class DriverQueries {
public:
    // Turns a screen point (pixels from the bottom left) into the coordinates replies give.
    using PointMapping = std::function<glm::vec2(glm::vec2)>;

    // The game the queries read, asked for anew by each request (the driver's game is a new one
    // after a restart).
    struct Target {
        const GameView* view;
        GameRecorder* recorder;
    };
    using TargetSource = std::function<Target()>;

    // Points are replied as screen points unless a mapping is given.
    explicit DriverQueries(TargetSource source, PointMapping mapping = {});

    void install(DriverProtocol& protocol);

    // The screen point of a cell; a CommandError naming the cell and the board when it is off
    // the board or there is no board yet.
    [[nodiscard]] static glm::vec2 cellPoint(const GameView& game, const CommandArgs& args,
                                             glm::ivec2 cell);
    // The centre of the button of the open screen that args' "screen" names (the one named by
    // "button", when given); a CommandError when it is not a screen type, no such screen is
    // open or it shows no such button.
    [[nodiscard]] static glm::vec2 buttonPoint(const GameView& game, const CommandArgs& args);
    // A board's size as the errors name it: "5 x 6".
    [[nodiscard]] static std::string sizeText(int columns, int rows);

private:
    using Reply = DriverProtocol::Reply;

    Reply state(const CommandArgs& args);
    Reply events(const CommandArgs& args);
    Reply log(const CommandArgs& args);
    Reply movesExist(const CommandArgs& args);
    Reply cellPointReply(const CommandArgs& args);
    Reply buttonPointReply(const CommandArgs& args);
    [[nodiscard]] Reply point(glm::vec2 screen) const;

    TargetSource m_source;
    PointMapping m_mapping;
};
