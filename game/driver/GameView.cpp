/*
 * Gives tools one place to reach a scene's single instances and to answer questions that need
 * several of them. Managers come from the container and other components from a search of the
 * scene, both at call time, so the view holds little state of its own. cellToScreen and
 * buttonCentre turn game positions into screen points, while settled builds on animating to tell
 * whether a press would now count as a move.
 */
#include "game/driver/GameView.hpp"

#include "game/board/GridController.hpp"
#include "game/chain/InputManager.hpp"
#include "game/chain/LevelController.hpp"
#include "game/chain/UndoController.hpp"
#include "game/flow/GameManager.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"
#include "game/templates/SaveNotice.hpp"
#include "game/tutorial/HintController.hpp"

#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cassert>

// Only the two addresses are stored, so a derived class may pass members of its own that are not
// constructed yet, as HeadlessGame does.
GameView::GameView(engine::Scene& scene, engine::Container& container)
    : m_scene(&scene), m_container(&container) {}

GameManager& GameView::gameManager() const {
    return m_container->get<GameManager>();
}

GridController& GameView::grid() const {
    return m_container->get<GridController>();
}

LevelController& GameView::levelController() const {
    return m_container->get<LevelController>();
}

GUIManager& GameView::guiManager() const {
    return m_container->get<GUIManager>();
}

const SaveNotice* GameView::saveNotice() const {
    return m_scene->findComponent<SaveNotice>();
}

InputManager& GameView::inputManager() const {
    // The one lookup that is kept: settled alone needs it twice per call. The pointer is not
    // refreshed, so the InputManager must live as long as the view is used.
    if (!m_inputManager)
        m_inputManager = m_scene->findComponent<InputManager>(true);
    assert(m_inputManager && "GameView::inputManager: the scene holds no InputManager");
    return *m_inputManager;
}

std::optional<glm::vec2> GameView::cellToScreen(glm::ivec2 cell) const {
    const auto& positions = grid().Positions();
    const engine::Camera* camera = engine::Camera::main(*m_scene);
    // Tested before indexing, so a cell off the board, or any cell while there is no board, gives
    // none instead of an invalid read.
    if (!positions.contains(cell.x, cell.y) || !camera)
        return std::nullopt;
    return glm::vec2(camera->worldToScreenPoint(positions(cell.x, cell.y)));
}

GUIScreen* GameView::openScreen(GUIScreenType type) const {
    for (GUIScreen* screen : guiManager().AllOpenedUIScreens)
        if (screen->GUIScreenType == type)
            return screen;
    return nullptr;
}

std::optional<glm::vec2> GameView::buttonCentre(GUIScreenType type, std::string_view name) const {
    const GUIScreen* screen = openScreen(type);
    if (!screen)
        return std::nullopt;
    // With an empty name the first button that has a RectTransform wins; a matching button without
    // one is passed over and the search goes on.
    for (const engine::Button* button : screen->object().getComponentsInChildren<engine::Button>())
        if (name.empty() || button->object().name() == name)
            if (const auto* rect = button->getComponent<engine::RectTransform>())
                return rect->screenRect().center();
    return std::nullopt;
}

// Searched anew on each call and, like hintController, to be called only once the scene holds the
// component.
UndoController& GameView::undoController() const {
    UndoController* undo = m_scene->findComponent<UndoController>(true);
    assert(undo && "GameView::undoController: the scene holds no UndoController");
    return *undo;
}

HintController& GameView::hintController() const {
    HintController* hint = m_scene->findComponent<HintController>(true);
    assert(hint && "GameView::hintController: the scene holds no HintController");
    return *hint;
}

bool GameView::animating() const {
    const engine::RoutineScheduler& routines = m_scene->routines();
    // Routines are counted per owner, so one running on another object does not make the board
    // count as animating.
    if (routines.runningCount(grid()) != 0 || routines.runningCount(inputManager()) != 0 ||
        routines.runningCount(levelController()) != 0)
        return true;
    if (grid().TilesMoving())
        return true;
    // Closing screens have left the manager's list but still fade. Screens are made as root
    // objects, so the board's tiles need no search.
    for (std::size_t i = 0; i < m_scene->rootCount(); ++i)
        if (const auto* screen = m_scene->root(i).getComponent<GUIScreen>();
            screen && screen->isFading())
            return true;
    return false;
}

bool GameView::settled() const {
    // The board test comes first and ends the evaluation when it fails, so before a board exists
    // the InputManager is not even looked up.
    return !grid().Numbers().empty() && inputManager().InputEnabled() && !animating();
}

double GameView::time() const {
    return m_scene->time().time;
}

std::int64_t GameView::frameCount() const {
    return m_scene->time().frameCount;
}
