#include "game/templates/GameplayScreenTemplate.hpp"

#include "game/screens/GameplayGUI.hpp"
#include "game/screens/Krel_SafeAreaPanel.hpp"
#include "game/menu/GameMenu.hpp"
#include "game/templates/MenuLayout.hpp"
#include "game/templates/ScreenLayout.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace {

constexpr float BarHeight = 112.0f;
constexpr float BadgeSize = 84.0f;
constexpr float MenuButtonSize = 72.0f;
constexpr float ScoreLeft = 30.0f + MenuButtonSize + 12.0f;

// The menu button at the bar's left end: a round button with three bars on it.
void BuildMenuButton(engine::SceneObject& bar) {
    using L = ScreenLayout;
    engine::Button& button =
        L::button(bar, "Menu", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {MenuButtonSize, MenuButtonSize}},
                  "", MenuLayout::Slate);
    MenuLayout::Bind(button, &GameMenu::Open);
    for (int i = -1; i <= 1; ++i) {
        engine::SceneObject& line = button.object().createChild("Bar" + std::to_string(i + 2));
        L::rect(line, L::at({0.5f, 0.5f}, {0, 14.0f * static_cast<float>(i)}, {34, 6}));
        auto& image = line.addComponent<engine::Image>();
        image.setColor(L::White);
        image.setCornerRadius(3.0f * L::scale(line));
        image.setRaycastTarget(false);
    }
}

} // namespace

void GameplayScreenTemplate::Build(engine::SceneObject& root) {
    using L = ScreenLayout;
    using Align = engine::Text::HorizontalAlignment;
    L::screen(root, GUIScreenType::Gameplay, SortOrder);
    auto& gui = root.addComponent<GameplayGUI>();

    engine::SceneObject& safeArea = root.createChild("SafeArea");
    L::rect(safeArea, L::fill());
    safeArea.addComponent<Krel_SafeAreaPanel>();

    engine::Image& bar = L::panel(
        safeArea, "TopBar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -18}, {-36, BarHeight}}, L::Bar, 32);
    bar.setRaycastTarget(false); // the bar shows; it takes no taps
    engine::SceneObject& barObject = bar.object();

    BuildMenuButton(barObject);
    gui.score = &L::label(barObject, "Score",
                          {{0, 0}, {0.62f, 1}, {0, 0.5f}, {ScoreLeft, 0}, {-ScoreLeft, 0}},
                          "Score: 0", 40, L::Ink, Align::Left);
    engine::Image& badge = L::panel(
        barObject, "BestBadge",
        {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-104, 0}, {BadgeSize, BadgeSize}}, L::White, 24);
    badge.setRaycastTarget(false);
    gui.backgroundBest = &badge;
    gui.best = &L::label(badge.object(), "Best", L::fill(), "0", 46, L::White);
    gui.count = &L::label(barObject, "Count", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {84, 60}},
                          "x 0", 34, L::MutedInk, Align::Left);
}
