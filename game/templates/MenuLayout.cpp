/*
 * Lays out a menu card as one column measured down from its top edge: title, lines of text, then
 * rows of buttons. Panel sizes the card for the lines and rows it is told of, and the other
 * builders repeat the same sums to place their pieces, so one card needs the same line count and
 * pitch throughout. Taps reach the scene's GameMenu through Bind.
 */
#include "game/templates/MenuLayout.hpp"

#include "game/menu/GameMenu.hpp"
#include "game/screens/GUIScreen.hpp"
#include "game/screens/ScreenArranger.hpp"
#include "game/templates/ScreenLayout.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

#include <utility>

namespace {

// Canvas units (see ScreenLayout).
constexpr float kTitleSpace = 120.0f;
constexpr float kLinePitch = 52.0f;
constexpr glm::vec2 kButtonSize{340.0f, 76.0f};
constexpr float kCardWidth = 440.0f;
constexpr float kBottomMargin = 36.0f;
constexpr float kLineFontSize = 32.0f;
constexpr float kNoteFontSize = 24.0f;
constexpr float kNoteHeight = 34.0f;

// Two lines put the first button at 120 + 2 * 52 + 16 = 240; without lines the gap of 16 is
// dropped and it starts at 120.
float topOfRows(int lines) {
    return kTitleSpace + kLinePitch * static_cast<float>(lines) + (lines > 0 ? 16.0f : 0.0f);
}

} // namespace

// The last row needs no gap after it, so 92 - 76 = 16 comes off the height: two lines and three
// rows at pitch 128 give 240 + 384 - 16 + 36 = 644.
engine::SceneObject& MenuLayout::Panel(engine::SceneObject& root, GUIScreenType type, int sortOrder,
                                       const std::string& title, int lines, int rows, float pitch) {
    GUIScreen& screen = ScreenLayout::screen(root, type, sortOrder);
    screen.UnscaledFades = true;
    // The last row's note, if any, lies in the pitch's room under its button.
    const float height = topOfRows(lines) + pitch * static_cast<float>(rows) -
                         (RowPitch - kButtonSize.y) + kBottomMargin;
    engine::SceneObject& card = ScreenLayout::modalCard(root, title, {kCardWidth, height});
    auto& arranger = root.addComponent<ScreenArranger>();
    arranger.arrange = &ScreenLayout::fitCard;
    arranger.Apply();
    return card;
}

engine::Button& MenuLayout::Choice(engine::SceneObject& card, const std::string& name, int lines,
                                   int row, const std::string& caption, const glm::vec4& colour,
                                   Call call, float pitch) {
    const float top = topOfRows(lines) + pitch * static_cast<float>(row);
    engine::Button& button = ScreenLayout::button(
        card, name, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, kButtonSize}, caption, colour);
    Bind(button, std::move(call));
    return button;
}

engine::Text& MenuLayout::Line(engine::SceneObject& card, const std::string& name, int line) {
    const float top = kTitleSpace + kLinePitch * static_cast<float>(line);
    return ScreenLayout::label(card, name,
                               {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-40, kLinePitch}}, "",
                               kLineFontSize, ScreenLayout::Ink);
}

// Counts rows by NotedRowPitch, so the row's Choice must be given that pitch too. The note ends 76
// + 2 + 34 = 112 below the button's top, 16 short of the next row.
engine::Text& MenuLayout::Note(engine::SceneObject& card, const std::string& name, int lines,
                               int row) {
    const float top =
        topOfRows(lines) + NotedRowPitch * static_cast<float>(row) + kButtonSize.y + 2.0f;
    return ScreenLayout::label(card, name,
                               {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-24, kNoteHeight}}, "",
                               kNoteFontSize, ScreenLayout::Ink);
}

// The button must carry a Text, since the result is dereferenced directly.
engine::Text& MenuLayout::Caption(engine::Button& button) {
    return *button.object().getComponentInChildren<engine::Text>(true);
}

void MenuLayout::Bind(engine::Button& button, Call call) {
    engine::SceneObject& object = button.object();
    // The menu is looked up at each tap, so it need not exist when the button is bound; without
    // one the tap does nothing.
    button.onClick().addListener(&object, [&object, call = std::move(call)] {
        if (GameMenu* menu = object.scene().findComponent<GameMenu>())
            call(*menu);
    });
}
