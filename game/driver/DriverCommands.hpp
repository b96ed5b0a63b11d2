#pragma once

#include "game/driver/DriverProtocol.hpp"

#include <glm/glm.hpp>

class HeadlessGame;

// The driver's commands over one headless game: time, pointer input, screen buttons, the
// application's pause and quit, and the views of state, events and log (docs/driver.md).
class DriverCommands {
public:
    explicit DriverCommands(HeadlessGame& game) : m_game(game) {}

    void install(DriverProtocol& protocol);

private:
    using Reply = DriverProtocol::Reply;

    Reply advance(const CommandArgs& args);
    Reply frames(const CommandArgs& args);
    Reply settle(const CommandArgs& args);
    Reply press(const CommandArgs& args);
    Reply move(const CommandArgs& args);
    Reply release(const CommandArgs& args);
    Reply drag(const CommandArgs& args);
    Reply tap(const CommandArgs& args);
    Reply tapButton(const CommandArgs& args);
    Reply key(const CommandArgs& args);
    Reply pause(const CommandArgs& args);
    Reply resume(const CommandArgs& args);
    Reply quit(const CommandArgs& args);
    Reply state(const CommandArgs& args);
    Reply events(const CommandArgs& args);
    Reply log(const CommandArgs& args);
    Reply setBoard(const CommandArgs& args);
    Reply movesExist(const CommandArgs& args);
    Reply sounds(const CommandArgs& args);
    Reply haptics(const CommandArgs& args);

    // The screen point that a command's exactly one of "cell" and "screen" names.
    [[nodiscard]] glm::vec2 pointerTarget(const CommandArgs& args) const;
    [[nodiscard]] glm::vec2 cellPoint(const CommandArgs& args, glm::ivec2 cell) const;
    // Press and release at a pixel, one frame each.
    void tapAt(glm::vec2 point);
    [[nodiscard]] Reply clock() const;

    HeadlessGame& m_game;
};
