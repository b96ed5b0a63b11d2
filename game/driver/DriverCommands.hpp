#pragma once

#include "game/driver/DriverProtocol.hpp"
#include "game/driver/DriverQueries.hpp"
#include "game/driver/HeadlessGame.hpp"

#include "engine/context/Context.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <optional>

// The driver's commands over a headless game: time, pointer input, screen buttons, the
// application's pause, quit and next start (docs/driver.md), and beside them the read-only
// DriverQueries over the same game. It starts the game with the settings and starts it again
// on "restart".
class DriverCommands {
public:
    explicit DriverCommands(const HeadlessGame::Settings& settings);

    // Installs the queries as well.
    void install(DriverProtocol& protocol);
    // The game being played: after a restart, the new one. After a restart whose game did not
    // load, an unloaded one, which no request may reach (the session ends there).
    [[nodiscard]] HeadlessGame& game() const { return *m_game; }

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
    Reply restart(const CommandArgs& args);
    Reply undo(const CommandArgs& args);
    Reply setBoard(const CommandArgs& args);
    Reply sounds(const CommandArgs& args);
    Reply haptics(const CommandArgs& args);

    // The screen point that a command's exactly one of "cell" and "screen" names.
    [[nodiscard]] glm::vec2 pointerTarget(const CommandArgs& args) const;
    [[nodiscard]] Reply clock() const;

    HeadlessGame::Settings m_settings;
    std::unique_ptr<HeadlessGame> m_game;
    // The requests read the game's configuration between frames: its context is current from
    // its start to its end.
    std::optional<engine::Context::Scope> m_gameScope;
    DriverQueries m_queries;
};
