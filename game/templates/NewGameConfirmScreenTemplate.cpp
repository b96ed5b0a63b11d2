#include "game/templates/NewGameConfirmScreenTemplate.hpp"

#include "game/config/GameplayConfiguration.hpp"
#include "game/flow/GameManager.hpp"
#include "game/menu/GameMenu.hpp"
#include "game/templates/MenuLayout.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Text.hpp"

#include <array>

namespace {

// The helps a mode offers, in a few words.
std::string helps(const GameMode& mode) {
    if (mode.Undo && mode.Hints)
        return "undo and hints";
    if (mode.Undo)
        return "undo, no hints";
    if (mode.Hints)
        return "hints, no undo";
    return "no undo, no hints";
}

// The board's size and the helps, marked when the mode is the one in play.
std::string note(const GameMode& mode, bool current) {
    return std::string(current ? "Now: " : "") + std::to_string(mode.GridSize.x) + " x " +
           std::to_string(mode.GridSize.y) + " tiles, " + helps(mode);
}

} // namespace

void NewGameConfirmScreenTemplate::Build(engine::SceneObject& root) {
    using M = MenuLayout;
    constexpr int Lines = 2;
    static constexpr std::array<glm::vec4, GameplayConfiguration::MaxModes> colours{
        M::Green, M::Coral, M::Purple, M::Blue, M::Coral};
    const auto& modes = GameplayConfiguration::Instance()->Modes;
    const GameManager* game = root.scene().findComponent<GameManager>();
    const int rows = static_cast<int>(modes.size()) + 1;
    engine::SceneObject& card = M::Panel(root, GUIScreenType::NewGameConfirm, SortOrder,
                                         "New game?", Lines, rows, M::NotedRowPitch);
    M::Line(card, "Question", 0).setText("This board and its score");
    M::Line(card, "QuestionEnd", 1).setText("will be lost.");
    // A button for each mode, named after it, that starts the new game in it, over a note of
    // its board and helps; the note of the mode in play says so.
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const std::string name = modes[i].Name;
        const int row = static_cast<int>(i);
        M::Choice(
            card, name, Lines, row, name, colours[i],
            [name](GameMenu& menu) { menu.StartNewGame(name); }, M::NotedRowPitch);
        M::Note(card, name + "Note", Lines, row)
            .setText(note(modes[i], game && game->Mode().Name == name));
    }
    M::Choice(card, "Cancel", Lines, rows - 1, "Cancel", M::Slate, &GameMenu::CancelNewGame,
              M::NotedRowPitch);
}
