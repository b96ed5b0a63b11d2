#pragma once

#include "game/config/GUIScreenType.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <string>

class GameMenu;

namespace engine {
class Button;
class SceneObject;
class Text;
} // namespace engine

// The pieces of the menu's panels: screens that fade while game time stands still, and columns
// of large buttons whose taps go to the scene's GameMenu.
class MenuLayout {
public:
    using Call = std::function<void(GameMenu&)>;

    static constexpr glm::vec4 Green{0.24f, 0.62f, 0.45f, 1.0f};
    static constexpr glm::vec4 Coral{0.86f, 0.38f, 0.34f, 1.0f};
    static constexpr glm::vec4 Blue{0.30f, 0.48f, 0.82f, 1.0f};
    static constexpr glm::vec4 Purple{0.50f, 0.40f, 0.74f, 1.0f};
    static constexpr glm::vec4 Slate{0.40f, 0.44f, 0.56f, 1.0f};

    // Canvas units between the tops of two rows of buttons, and of two rows that each have a
    // note under the button.
    static constexpr float RowPitch = 92.0f;
    static constexpr float NotedRowPitch = 128.0f;

    // Makes root a menu screen of the type, with a modal card of that many button rows (and
    // lines of text above them) under the title; returns the card.
    static engine::SceneObject& Panel(engine::SceneObject& root, GUIScreenType type, int sortOrder,
                                      const std::string& title, int lines, int rows,
                                      float pitch = RowPitch);
    // A button in the card's row (0 the top one, below the lines of text) bound to the action.
    static engine::Button& Choice(engine::SceneObject& card, const std::string& name, int lines,
                                  int row, const std::string& caption, const glm::vec4& colour,
                                  Call call, float pitch = RowPitch);
    // A short line of smaller text under the button of the row, in a card of noted rows.
    static engine::Text& Note(engine::SceneObject& card, const std::string& name, int lines,
                              int row);
    // A line of text in the card, 0 the top one.
    static engine::Text& Line(engine::SceneObject& card, const std::string& name, int line);
    // The caption of a button made by Choice.
    [[nodiscard]] static engine::Text& Caption(engine::Button& button);
    // Taps on the button make the call on the scene's menu.
    static void Bind(engine::Button& button, Call call);
};
