#include "game/driver/DriverSession.hpp"

#include "game/driver/DriverCommands.hpp"
#include "game/driver/DriverOptions.hpp"
#include "game/driver/DriverProtocol.hpp"
#include "game/driver/HeadlessGame.hpp"

#include "engine/platform/DataFolder.hpp"

#include <istream>
#include <ostream>
#include <string>

namespace {

// std::getline that keeps at most limit bytes of a line and skips the rest of it, so that an
// endless line costs no more memory than a long one. False at the end of input.
bool readLine(std::istream& in, std::string& line, std::size_t limit) {
    line.clear();
    std::istream::int_type c;
    while ((c = in.get()) != std::istream::traits_type::eof()) {
        if (c == '\n')
            return true;
        if (line.size() < limit)
            line.push_back(static_cast<char>(c));
    }
    return !line.empty();
}

} // namespace

int DriverSession::run(const DriverOptions& options, std::istream& in, std::ostream& out) {
    HeadlessGame::Settings settings;
    settings.seed = options.seed;
    settings.dataFolder =
        options.dataFolder.empty() ? engine::defaultDataFolder() : options.dataFolder;
    settings.assetsFolder = options.assetsFolder;
    settings.fps = options.fps;
    settings.mode = options.gameMode;
    DriverCommands commands(settings);
    if (!commands.game().loaded())
        return 1;

    DriverProtocol protocol;
    commands.install(protocol);
    std::string line;
    // Flushed per reply: the other end usually waits for it before writing the next request.
    while (commands.game().loaded() && !commands.game().quitted() &&
           readLine(in, line, DriverProtocol::MaxLineBytes + 1))
        out << protocol.handle(line) << '\n' << std::flush;
    // A restart that could not start the game again leaves no game to ask or to quit.
    if (!commands.game().loaded())
        return 1;
    commands.game().quit();
    return 0;
}
