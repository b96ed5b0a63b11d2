#include "game/driver/HeadlessGame.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/chain/InputManager.hpp"
#include "game/chain/LevelController.hpp"
#include "game/config/Configuration.hpp"
#include "game/flow/GameManager.hpp"
#include "game/scene/MainScene.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cassert>
#include <cmath>
#include <iostream>
#include <variant>

namespace {

// Frames that make up an amount of game time. The tolerance keeps 0.5 s at 60 fps at 30
// frames despite the rounding of the product.
std::int64_t framesFor(double seconds, int fps) {
    return static_cast<std::int64_t>(std::ceil(seconds * fps - 1e-6));
}

nlohmann::json toJson(const std::vector<engine::BusArg>& args) {
    nlohmann::json out = nlohmann::json::array();
    for (const engine::BusArg& arg : args)
        std::visit([&out](const auto& value) { out.push_back(value); }, arg);
    return out;
}

} // namespace

HeadlessGame::HeadlessGame(const Settings& settings, const SceneLoader& load)
    : m_settings(settings), m_platform(settings.dataFolder),
      m_clock(1.0f / static_cast<float>(settings.fps)) {
    assert(settings.fps > 0 && "HeadlessGame::HeadlessGame: fps must be positive");
    // What is set here is the game's own: its log, assets folder and generator.
    const engine::Context::Scope scope(m_scene.context());
    if (m_settings.captureLog)
        engine::Log::setSink(
            [this](engine::Log::Level level, std::string_view line) { onLog(level, line); });
    if (m_settings.recordEvents)
        m_scene.bus().setRecorder(
            [this](std::string_view name, const std::vector<engine::BusArg>& args) {
                m_events.push_back({std::string(name), toJson(args), m_scene.time().time});
            });
    if (!settings.assetsFolder.empty())
        Configuration::SetAssetsFolder(settings.assetsFolder);
    engine::Random::global().seed(settings.seed);
    m_platform.setRefreshRate(settings.refreshRate);
    m_platform.setScreenSize(settings.screenSize);
    m_scene.setPlatform(&m_platform);
    m_scene.setContainer(&m_container);
    m_loaded = load ? load(m_scene, m_container) : loadMainScene(m_scene, m_container);
    if (m_loaded)
        m_inputManager = m_scene.findComponent<InputManager>(true);
}

HeadlessGame::~HeadlessGame() {
    // The scene outlives what the sink and the recorder write to; its last lines go to the
    // starter's log.
    const engine::Context::Scope scope(m_scene.context());
    m_scene.bus().setRecorder({});
    engine::Log::setSink({});
}

GameManager& HeadlessGame::gameManager() const {
    return m_container.get<GameManager>();
}

GridController& HeadlessGame::grid() const {
    return m_container.get<GridController>();
}

LevelController& HeadlessGame::levelController() const {
    return m_container.get<LevelController>();
}

GUIManager& HeadlessGame::guiManager() const {
    return m_container.get<GUIManager>();
}

InputManager& HeadlessGame::inputManager() const {
    assert(m_inputManager && "HeadlessGame::inputManager: the scene holds no InputManager");
    return *m_inputManager;
}

void HeadlessGame::frame() {
    m_scene.frame(m_clock.tick());
    if (m_frameObserver)
        m_frameObserver();
}

void HeadlessGame::frames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        frame();
}

void HeadlessGame::advance(double seconds) {
    frames(framesFor(seconds, m_settings.fps));
}

bool HeadlessGame::runUntil(const std::function<bool()>& done, double timeout) {
    const std::int64_t limit = framesFor(timeout, m_settings.fps);
    for (std::int64_t i = 0; i < limit; ++i) {
        if (done())
            return true;
        frame();
    }
    return done();
}

void HeadlessGame::pointerDown(glm::vec2 screen) {
    auto& touch = m_scene.input().touchscreen();
    touch.setPrimaryTouchPosition(screen);
    touch.setPrimaryTouch(true);
}

void HeadlessGame::pointerMove(glm::vec2 screen) {
    m_scene.input().touchscreen().setPrimaryTouchPosition(screen);
}

void HeadlessGame::pointerUp() {
    m_scene.input().touchscreen().setPrimaryTouch(false);
}

std::optional<glm::vec2> HeadlessGame::cellToScreen(glm::ivec2 cell) const {
    const auto& positions = grid().Positions();
    const engine::Camera* camera = engine::Camera::main(m_scene);
    if (!positions.contains(cell.x, cell.y) || !camera)
        return std::nullopt;
    return glm::vec2(camera->worldToScreenPoint(positions(cell.x, cell.y)));
}

GUIScreen* HeadlessGame::openScreen(GUIScreenType type) const {
    for (GUIScreen* screen : guiManager().AllOpenedUIScreens)
        if (screen->GUIScreenType == type)
            return screen;
    return nullptr;
}

std::optional<glm::vec2> HeadlessGame::buttonCentre(GUIScreenType type,
                                                    std::string_view name) const {
    const GUIScreen* screen = openScreen(type);
    if (!screen)
        return std::nullopt;
    for (const engine::Button* button : screen->object().getComponentsInChildren<engine::Button>())
        if (name.empty() || button->object().name() == name)
            if (const auto* rect = button->getComponent<engine::RectTransform>())
                return rect->screenRect().center();
    return std::nullopt;
}

void HeadlessGame::key(engine::Key key, bool down) {
    m_scene.input().keyboard().setKey(key, down);
}

bool HeadlessGame::animating() {
    const engine::RoutineScheduler& routines = m_scene.routines();
    if (routines.runningCount(grid()) != 0 || routines.runningCount(inputManager()) != 0 ||
        routines.runningCount(levelController()) != 0)
        return true;
    if (grid().TilesMoving())
        return true;
    // Closing screens have left the manager's list but still fade. Screens are made as root
    // objects, so the board's tiles need no search.
    for (std::size_t i = 0; i < m_scene.rootCount(); ++i)
        if (const auto* screen = m_scene.root(i).getComponent<GUIScreen>();
            screen && screen->isFading())
            return true;
    return false;
}

bool HeadlessGame::settled() {
    return !grid().Numbers().empty() && inputManager().InputEnabled() && !animating();
}

void HeadlessGame::quit() {
    if (m_quitted)
        return;
    m_quitted = true;
    m_scene.quit();
}

std::vector<HeadlessGame::Event> HeadlessGame::takeEvents() {
    return std::exchange(m_events, {});
}

HeadlessGame::LogLines HeadlessGame::takeLog() {
    return std::exchange(m_log, {});
}

void HeadlessGame::onLog(engine::Log::Level level, std::string_view line) {
    const bool error = level == engine::Log::Level::Error;
    (error ? m_log.error : m_log.debug).emplace_back(line);
    if (m_settings.echoLog)
        std::cerr << (error ? "[error] " : "[debug] ") << line << '\n';
}
