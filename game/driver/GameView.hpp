#pragma once

#include "game/config/GUIScreenType.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class Container;
class Scene;
} // namespace engine

class GameManager;
class GridController;
class GUIManager;
class GUIScreen;
class InputManager;
class LevelController;
class SaveNotice;
class UndoController;
class HintController;

// What tools read of a loaded main scene, wherever it runs (headless or in a browser): its
// single instances, the screen points of board cells and screen buttons, whether the board has
// settled, and the clock. Screen points are pixels from the bottom left.
class GameView {
public:
    // The scene and container must outlive the view; nothing is looked up before the first
    // call, so a view can be made before the scene loads.
    GameView(engine::Scene& scene, engine::Container& container);

    [[nodiscard]] GameManager& gameManager() const;
    [[nodiscard]] GridController& grid() const;
    [[nodiscard]] LevelController& levelController() const;
    [[nodiscard]] GUIManager& guiManager() const;
    [[nodiscard]] InputManager& inputManager() const;
    [[nodiscard]] UndoController& undoController() const;
    // The notice of an unreadable save file; null once it has gone.
    [[nodiscard]] const SaveNotice* saveNotice() const;
    [[nodiscard]] HintController& hintController() const;

    // The screen point of a cell's resting position through the main camera; none when the
    // board has no such cell (or no board yet).
    [[nodiscard]] std::optional<glm::vec2> cellToScreen(glm::ivec2 cell) const;
    // The centre of the shown button of the open screen of that type (the one whose object has
    // that name, when a name is given); none when no such screen is open or it shows no such
    // button (the tutorial screen hides its button on board levels).
    [[nodiscard]] std::optional<glm::vec2> buttonCentre(GUIScreenType type,
                                                        std::string_view name = {}) const;
    [[nodiscard]] GUIScreen* openScreen(GUIScreenType type) const;
    // A routine of the board, the chain input or the merge running, a tween of a tile on the
    // board running, or a screen fading (in or out).
    [[nodiscard]] bool animating() const;
    // A board built, board input enabled and nothing animating: the next press is a move.
    [[nodiscard]] bool settled() const;

    [[nodiscard]] double time() const;
    [[nodiscard]] std::int64_t frameCount() const;

private:
    engine::Scene* m_scene;
    engine::Container* m_container;
    mutable InputManager* m_inputManager = nullptr;
};
