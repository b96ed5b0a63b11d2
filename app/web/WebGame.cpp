/*
 * Starts the game in the page and answers queries about it. start loads the storage, whose
 * callback runs begin; begin builds everything in a local Running and stores it in m_running only
 * once the scene has loaded. Until then request returns an error and stop does nothing.
 */
#include "app/web/WebGame.hpp"

#include "game/scene/MainScene.hpp"

#include <emscripten.h>

namespace app {

namespace {
constexpr const char* kDataFolder = "/data";
// A page that nobody asks keeps at most this many broadcasts and log lines.
constexpr std::size_t kRecordLimit = 5000;

// Puts the reason on the page's failure line (the console has the details).
// clang-format off
EM_JS(void, showFailure, (const char* text), {
    if (window.numchain && window.numchain.fail)
        window.numchain.fail(UTF8ToString(text));
});
// clang-format on
} // namespace

WebGame::WebGame(std::string assetsFolder)
    : m_assetsFolder(std::move(assetsFolder)), m_storage(kDataFolder) {}

void WebGame::start() {
    m_storage.load([this] { begin(); });
}

void WebGame::begin() {
    auto running = std::make_unique<Running>();
    running->platform = engine::WebPlatform::create({}, m_storage);
    if (!running->platform) {
        showFailure("This browser cannot show numchain: it offers no WebGL 2.");
        return;
    }
    running->rendered = RenderedScene::create(*running->platform, m_assetsFolder);
    engine::Scene* scene = running->rendered ? &running->rendered->scene() : nullptr;
    // Attached before the scene loads, so it is in place for what loading broadcasts.
    if (scene)
        running->recorder.emplace(*scene, GameRecorder::Settings{.limit = kRecordLimit});
    if (!scene || !running->rendered->load(loadMainScene)) {
        showFailure("numchain could not start; the browser's console says why.");
        return;
    }
    running->view.emplace(*scene, running->rendered->container());
    // This pointer stays good after the move below, which hands over the unique_ptr but leaves the
    // Running where it is.
    Running* game = running.get();
    running->queries.emplace(
        [game] {
            return DriverQueries::Target{&*game->view, &*game->recorder};
        },
        [this](glm::vec2 screen) { return toCss(screen); });
    running->queries->install(running->protocol);
    running->loop.emplace(*scene, running->clock, running->rendered->renderer(),
                          running->rendered->backend());
    // Stored before the run starts, since request, stop and toCss all go through m_running.
    m_running = std::move(running);
    m_running->platform->run(*scene, *m_running->loop);
}

void WebGame::stop() {
    if (m_running)
        m_running->platform->leavePage();
}

std::string WebGame::request(std::string_view line) {
    if (!m_running)
        return R"({"ok":false,"error":"the game has not started"})";
    return m_running->protocol.handle(line);
}

// Scales screen pixels to CSS pixels and flips y, which counts from the bottom on the game's side.
// With 800 x 1600 pixels on a 400 x 800 canvas, (200, 1200) becomes (100, 200). The max keeps a
// zero-sized screen from dividing by zero.
glm::vec2 WebGame::toCss(glm::vec2 screen) const {
    const engine::WebPlatform& platform = *m_running->platform;
    const glm::vec2 css = platform.cssSize();
    const glm::vec2 pixels = platform.screenSize();
    const glm::vec2 scale = css / glm::max(pixels, glm::vec2(1.0f));
    return {screen.x * scale.x, (pixels.y - screen.y) * scale.y};
}

} // namespace app
