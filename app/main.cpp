#include "app/DemoScene.hpp"
#include "app/DesktopApp.hpp"
#include "app/HeadlessMain.hpp"

#include "game/config/Configuration.hpp"
#include "game/scene/MainScene.hpp"
#include "game/tutorial/HandOverlay.hpp"

#include "engine/core/Random.hpp"
#include "engine/platform/Log.hpp"

#include <charconv>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: numchain [--screenshot FILE [--after SECONDS]] [--size WxH] [--seed N]\n"
    "                [--data-dir DIR] [--assets DIR] [--demo] [--hand-overlay]\n"
    "       numchain --driver [--mode relaxed|classic|expert] [--seed N] [--data-dir DIR]\n"
    "                [--assets DIR] [--fps N]\n"
    "       numchain --autoplay GAMES [--bot simple|casual|strong] [--mode "
    "relaxed|classic|expert]\n"
    "                [--stop-at-win] [--seed N] [--data-dir DIR] [--assets DIR] [--fps N]\n"
    "       numchain --clear-all-game-files [--data-dir DIR]\n";

// What the window shows: the game or the engine's demo scene, and the pointer's hand on top.
struct SceneChoice {
    bool demo = false;
    bool handOverlay = false;
    bool seeded = false;
};

template <class T> std::optional<T> number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A window side below this shows nothing useful; above it no display has room.
constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 8192;

// "WxH" into the options' window size; false when it is not two sides in range.
bool windowSize(std::string_view text, app::DesktopOptions& o) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    const auto width = number<int>(text.substr(0, x));
    const auto height = number<int>(text.substr(x + 1));
    const auto fits = [](std::optional<int> side) {
        return side && *side >= kMinWindowSide && *side <= kMaxWindowSide;
    };
    if (!fits(width) || !fits(height))
        return false;
    o.windowWidth = *width;
    o.windowHeight = *height;
    return true;
}

// Fills the options from the command line; false (after one error line) on a bad argument.
bool parse(int argc, char** argv, app::DesktopOptions& o, SceneChoice& scene) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::cout << kUsage;
            std::exit(0);
        }
        if (arg == "--demo") {
            scene.demo = true;
            continue;
        }
        if (arg == "--hand-overlay") {
            scene.handOverlay = true;
            continue;
        }
        const bool takesValue = arg == "--screenshot" || arg == "--after" || arg == "--seed" ||
                                arg == "--data-dir" || arg == "--assets" || arg == "--size";
        if (!takesValue) {
            engine::Log::error("numchain: unknown argument " + std::string(arg));
            return false;
        }
        if (i + 1 >= argc) {
            engine::Log::error("numchain: " + std::string(arg) + " needs a value");
            return false;
        }
        const std::string_view value = argv[++i];
        if (arg == "--screenshot") {
            o.screenshotPath = value;
        } else if (arg == "--data-dir") {
            o.dataFolder = value;
        } else if (arg == "--assets") {
            o.assetsFolder = value;
        } else if (arg == "--size") {
            if (!windowSize(value, o)) {
                engine::Log::error("numchain: --size needs WIDTHxHEIGHT, each " +
                                   std::to_string(kMinWindowSide) + " to " +
                                   std::to_string(kMaxWindowSide));
                return false;
            }
        } else if (arg == "--after") {
            // The frames up to the picture run on a fixed step: an hour of them takes seconds,
            // "inf" would never end.
            const auto seconds = number<float>(value);
            if (!seconds || !(*seconds >= 0.0f && *seconds <= 3600.0f)) {
                engine::Log::error("numchain: --after needs a number of seconds from 0 to 3600");
                return false;
            }
            o.screenshotAfter = *seconds;
        } else {
            const auto seed = number<std::uint32_t>(value);
            if (!seed) {
                engine::Log::error("numchain: --seed needs a non-negative integer");
                return false;
            }
            engine::Random::global().seed(*seed);
            scene.seeded = true;
        }
    }
    return true;
}

#if NUMCHAIN_DESKTOP
app::SceneLoader sceneLoader(const SceneChoice& choice) {
    app::SceneLoader load =
        choice.demo ? app::SceneLoader(app::loadDemoScene) : app::SceneLoader(loadMainScene);
    if (!choice.handOverlay)
        return load;
    // The hand goes over a scene that has loaded, on the screen the platform reports.
    return [load](engine::Scene& scene, engine::Container& container) {
        if (!load(scene, container))
            return false;
        addHandOverlay(scene);
        return true;
    };
}
#endif

} // namespace

int main(int argc, char** argv) {
    if (const auto status = app::runHeadlessMode(argc, argv, NUMCHAIN_SOURCE_DIR "/assets"))
        return *status;
    app::DesktopOptions options;
    options.assetsFolder = NUMCHAIN_SOURCE_DIR "/assets";
    SceneChoice choice;
    if (!parse(argc, argv, options, choice)) {
        std::cerr << kUsage;
        return 2;
    }
    // A player's game deals new boards at every start; a screenshot repeats without --seed.
    if (!choice.seeded && options.screenshotPath.empty())
        engine::Random::global().seed(std::random_device{}());
#if NUMCHAIN_DESKTOP
    Configuration::SetAssetsFolder(options.assetsFolder);
    return app::runDesktop(options, sceneLoader(choice));
#else
    engine::Log::error("numchain: built without the desktop window (NUMCHAIN_BUILD_DESKTOP=OFF)");
    return 1;
#endif
}
