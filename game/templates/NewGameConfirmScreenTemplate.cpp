#include "game/templates/NewGameConfirmScreenTemplate.hpp"

#include "game/config/GameplayConfiguration.hpp"
#include "game/menu/GameMenu.hpp"
#include "game/templates/MenuLayout.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Text.hpp"

#include <array>

void NewGameConfirmScreenTemplate::Build(engine::SceneObject& root) {
    using M = MenuLayout;
    constexpr int Lines = 2;
    static constexpr std::array<glm::vec4, GameplayConfiguration::MaxModes> colours{
        M::Green, M::Coral, M::Purple, M::Blue, M::Coral};
    const auto& modes = GameplayConfiguration::Instance()->Modes;
    const int rows = static_cast<int>(modes.size()) + 1;
    engine::SceneObject& card =
        M::Panel(root, GUIScreenType::NewGameConfirm, SortOrder, "New game?", Lines, rows);
    M::Line(card, "Question", 0).setText("This board and its score");
    M::Line(card, "QuestionEnd", 1).setText("will be lost.");
    // A button for each mode, named after it, that starts the new game in it.
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const std::string name = modes[i].Name;
        M::Choice(card, name, Lines, static_cast<int>(i), name, colours[i],
                  [name](GameMenu& menu) { menu.StartNewGame(name); });
    }
    M::Choice(card, "Cancel", Lines, rows - 1, "Cancel", M::Slate, &GameMenu::CancelNewGame);
}
