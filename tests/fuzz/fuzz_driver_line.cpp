// One driver request line per input, answered by a game that lives across inputs (a quit
// starts a new one). At 1 frame a second an hour of game time is 3600 frames, so the largest
// advance stays quick.
#include "tests/fuzz/FuzzFolder.hpp"
#include "tests/fuzz/FuzzGame.hpp"

#include "game/driver/DriverCommands.hpp"
#include "game/driver/DriverProtocol.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

struct Session {
    FuzzFolder data{"driver"};
    std::unique_ptr<DriverCommands> commands;
    DriverProtocol protocol;

    void start() {
        protocol = DriverProtocol();
        commands.reset();
        commands = std::make_unique<DriverCommands>(fuzzGameSettings(data.path().string(), 1));
        if (!commands->game().loaded())
            std::abort();
        commands->install(protocol);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Session session;
    if (!session.commands || session.commands->game().quitted())
        session.start();
    const std::string reply =
        session.protocol.handle(std::string_view(reinterpret_cast<const char*>(data), size));
    // Every reply is one line that starts with "ok".
    if (reply.find('\n') != std::string::npos || !reply.starts_with("{\"ok\":"))
        std::abort();
    return 0;
}
