#include "tests/game/GameFixture.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/chain/InputManager.hpp"
#include "game/chain/LevelController.hpp"
#include "game/config/Configuration.hpp"
#include "game/config/GUIConfiguration.hpp"
#include "game/flow/GameManager.hpp"
#include "game/scene/MainScene.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Template.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"

#include <cmath>

namespace {

constexpr double kSettleLimit = 30.0;

// Screens whose templates are not registered yet get a bare screen of the right type, so that
// the board's tests do not depend on the screens' content.
void registerMissingScreenTemplates() {
    for (const auto& screen : GUIConfiguration::Instance()->AllGUIScreens) {
        if (engine::TemplateRegistry::global().contains(screen.Template))
            continue;
        const GUIScreenType type = screen.ScreenType;
        engine::TemplateRegistry::global().add(screen.Template, [type](engine::SceneObject& root) {
            root.addComponent<engine::Canvas>();
            root.addComponent<engine::CanvasGroup>();
            root.addComponent<GUIScreen>().GUIScreenType = type;
        });
    }
}

} // namespace

GameFixture::GameFixture() = default;

GameFixture::~GameFixture() {
    stopGame();
    // The configuration may point at this test's tutorial; no later test may see it.
    Configuration::ClearCaches();
}

void GameFixture::startGame() {
    stopGame();
    m_events.clear();
    Configuration::SetAssetsFolder(assetsFolder);
    if (!tutorialFromAssets)
        LevelsConfiguration::Instance(&tutorial);
    engine::Random::global().seed(kSeed);
    m_platform = std::make_unique<engine::HeadlessPlatform>(dataFolder.path().string());
    m_platform->setRefreshRate(refreshRate);
    m_container = std::make_unique<engine::Container>();
    m_scene = std::make_unique<engine::Scene>();
    m_scene->setPlatform(m_platform.get());
    m_scene->bus().setRecorder([this](std::string_view name, nlohmann::json args) {
        m_events.push_back({std::string(name), std::move(args), m_scene->time().time});
    });
    ASSERT_NE(GUIConfiguration::Instance(), nullptr) << "no GUIConfiguration in " << assetsFolder;
    registerMissingScreenTemplates();
    ASSERT_TRUE(loadMainScene(*m_scene, *m_container));
    beforeFirstFrame();
    frames(1);
}

void GameFixture::restartGame() {
    m_scene->quit();
    startGame();
}

void GameFixture::stopGame() {
    m_scene.reset();
    m_container.reset();
    m_platform.reset();
}

void GameFixture::frames(int n) {
    for (int i = 0; i < n; ++i)
        m_scene->frame(kFrameStep);
}

void GameFixture::advance(double seconds) {
    frames(static_cast<int>(std::lround(seconds / kFrameStep)));
}

void GameFixture::settle() {
    const auto quiet = [&] {
        const auto& routines = m_scene->routines();
        for (const GUIScreen* screen : m_scene->findComponents<GUIScreen>())
            if (screen->isFading())
                return false;
        if (routines.runningCount(grid()) != 0 || routines.runningCount(level()) != 0 ||
            routines.runningCount(input()) != 0 || routines.runningCount(game()) != 0)
            return false;
        const auto& numbers = grid().Numbers();
        for (int x = 0; x < numbers.width(); ++x)
            for (int y = 0; y < numbers.height(); ++y)
                if (const Number* n = numbers(x, y);
                    n && m_scene->tweens().activeCount(n->object()))
                    return false;
        return true;
    };
    for (double waited = 0.0; !quiet(); waited += kFrameStep) {
        if (waited > kSettleLimit) {
            ADD_FAILURE() << "the game did not settle within " << kSettleLimit << " s";
            return;
        }
        frames(1);
    }
}

glm::vec2 GameFixture::screenPoint(glm::ivec2 cell) const {
    const engine::Camera* camera = engine::Camera::main(*m_scene);
    return glm::vec2(camera->worldToScreenPoint(grid().Positions()(cell.x, cell.y)));
}

void GameFixture::press(glm::ivec2 cell) {
    engine::Mouse& mouse = m_scene->input().mouse();
    mouse.setPosition(screenPoint(cell));
    mouse.setButton(true);
    frames(1);
}

void GameFixture::moveTo(glm::ivec2 cell) {
    m_scene->input().mouse().setPosition(screenPoint(cell));
    frames(1);
}

void GameFixture::release() {
    m_scene->input().mouse().setButton(false);
    frames(1);
}

void GameFixture::drag(const std::vector<glm::ivec2>& cells) {
    press(cells.front());
    for (std::size_t i = 1; i < cells.size(); ++i)
        moveTo(cells[i]);
    release();
}

void GameFixture::tap(glm::vec2 screen) {
    engine::Mouse& mouse = m_scene->input().mouse();
    mouse.setPosition(screen);
    mouse.setButton(true);
    frames(1);
    mouse.setButton(false);
    frames(1);
}

GameFixture::Rows GameFixture::quietBoard(int lowest) {
    Rows rows;
    for (int r = 0; r < 6; ++r) {
        const int a = lowest + (r % 2 == 0 ? 0 : 2);
        rows.push_back({a, a + 1, a, a + 1, a});
    }
    return rows;
}

void GameFixture::put(Rows& rows, glm::ivec2 cell, int value) {
    rows[rows.size() - 1 - static_cast<std::size_t>(cell.y)][static_cast<std::size_t>(cell.x)] =
        value;
}

void GameFixture::setBoard(const Rows& rowsFromTop) {
    Array2D<Number*>& numbers = grid().Numbers();
    ASSERT_EQ(static_cast<int>(rowsFromTop.size()), numbers.height());
    for (int r = 0; r < numbers.height(); ++r) {
        const auto& row = rowsFromTop[static_cast<std::size_t>(r)];
        ASSERT_EQ(static_cast<int>(row.size()), numbers.width()) << "row " << r;
        for (int x = 0; x < numbers.width(); ++x)
            numbers(x, numbers.height() - 1 - r)->SetNumber(row[static_cast<std::size_t>(x)]);
    }
}

GameFixture::Rows GameFixture::boardValues() const {
    const Array2D<Number*>& numbers = grid().Numbers();
    Rows rows;
    for (int y = numbers.height() - 1; y >= 0; --y) {
        auto& row = rows.emplace_back();
        for (int x = 0; x < numbers.width(); ++x)
            row.push_back(numbers(x, y) ? numbers(x, y)->Value() : 0);
    }
    return rows;
}

Number* GameFixture::tile(glm::ivec2 cell) const {
    return grid().Numbers()(cell.x, cell.y);
}

std::vector<std::string> GameFixture::eventNames() const {
    std::vector<std::string> names;
    for (const BusEvent& e : m_events)
        names.push_back(e.name);
    return names;
}

int GameFixture::count(const std::string& name) const {
    int n = 0;
    for (const BusEvent& e : m_events)
        n += e.name == name ? 1 : 0;
    return n;
}

int GameFixture::find(const std::string& name, int from) const {
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < m_events.size(); ++i)
        if (m_events[i].name == name)
            return static_cast<int>(i);
    return -1;
}

GameManager& GameFixture::game() const {
    return m_container->get<GameManager>();
}

GridController& GameFixture::grid() const {
    return m_container->get<GridController>();
}

LevelController& GameFixture::level() const {
    return m_container->get<LevelController>();
}

InputManager& GameFixture::input() const {
    return *m_scene->findComponent<InputManager>(true);
}

std::filesystem::path GameFixture::saveFile() const {
    return dataFolder.path() / "krelpp";
}
