// The browser page's entry point: logs go to the console, the page's ?seed=N repeats a game,
// window.numchain.request reaches the game and another tab can stop it (app/web/site/page.js).
#include "app/web/WebGame.hpp"

#include "game/config/Configuration.hpp"

#include "engine/core/Random.hpp"
#include "engine/platform/Log.hpp"

#include <emscripten.h>
#include <emscripten/console.h>

#include <charconv>
#include <random>
#include <string>
#include <string_view>

namespace {

constexpr const char* kAssetsFolder = "/assets";

// clang-format off
EM_JS(void, publishGame, (app::WebGame* game), {
    Module.numchainGame = game;
});
// clang-format on

std::uint32_t seedFrom(int argc, char** argv) {
    std::uint32_t seed = 0;
    if (argc == 3 && std::string_view(argv[1]) == "--seed") {
        const std::string_view text = argv[2];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
        if (error == std::errc() && end == text.data() + text.size())
            return seed;
        engine::Log::error("numchain: the seed must be a whole number from 0 to 4294967295");
    }
    return std::random_device{}();
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* numchain_request(app::WebGame* game, const char* line) {
    // The reply stays valid until the next request; the page copies it at once.
    static std::string reply;
    reply = game->request(line);
    return reply.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void numchain_stop(app::WebGame* game) {
    game->stop();
}

int main(int argc, char** argv) {
    engine::Log::setSink([](engine::Log::Level level, std::string_view line) {
        const std::string text(line);
        if (level == engine::Log::Level::Error)
            emscripten_console_error(text.c_str());
        else
            emscripten_console_log(text.c_str());
    });
    engine::Random::global().seed(seedFrom(argc, argv));
    Configuration::SetAssetsFolder(kAssetsFolder);
    auto* game = new app::WebGame(kAssetsFolder); // lives as long as the page
    publishGame(game);
    game->start();
    return 0;
}
