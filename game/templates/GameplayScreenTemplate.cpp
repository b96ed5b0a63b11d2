#include "game/templates/GameplayScreenTemplate.hpp"

#include "game/chain/UndoController.hpp"
#include "game/menu/GameMenu.hpp"
#include "game/screens/GameplayGUI.hpp"
#include "game/screens/Krel_SafeAreaPanel.hpp"
#include "game/screens/ScreenArranger.hpp"
#include "game/templates/MenuLayout.hpp"
#include "game/templates/ScreenLayout.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace {

using L = ScreenLayout;
using Align = engine::Text::HorizontalAlignment;

constexpr float kBadgeSize = 64.0f;
// The badge's caption under it, and how far the pair sits above the band's middle.
constexpr glm::vec2 kCaptionSize{120.0f, 24.0f};
constexpr float kCaptionFont = 19.0f;
constexpr float kBadgeRise = 11.0f;
// The next goal and the best score, in the free height between the bar and the board: two lines
// at the foot of that height, shown where it also leaves the banner its room.
constexpr float kGoalHeight = 84.0f;
constexpr float kGoalFont = 28.0f;
// In landscape under the banner's room beneath the card, as wide as the card: smaller, on up to
// three lines.
constexpr float kGoalCardHeight = 100.0f;
constexpr float kGoalCardFont = 22.0f;
constexpr float kCountWidth = 70.0f;
constexpr float kPadding = 10.0f;
// The menu button sits in the bar's free slot: at its left end in a band, at its foot in a card.
constexpr float kScoreLeft = kPadding + ScreenFit::ButtonSlot + kPadding;

// Below the score in the landscape card.
constexpr float kBadgeTop = 80.0f;
// The Undo button: under the board in portrait, beside the menu button in the landscape card.
constexpr glm::vec2 kUndoSize{190.0f, ScreenFit::ButtonSlot};
constexpr glm::vec2 kUndoCardSize{130.0f, ScreenFit::ButtonSlot};
constexpr float kCardGap = 12.0f;
constexpr glm::vec2 kBannerSize{400.0f, 84.0f};
constexpr float kBannerFont = 40.0f;
constexpr float kBannerCardHeight = 110.0f;
constexpr float kBannerCardFont = 32.0f;

ScreenLayout::Place centred(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, offset, size};
}

// In a band: the menu button and the score on the left; on the right the badge and its count.
void arrangeBand(engine::SceneObject& root) {
    const float right = kPadding;
    L::put(L::rectOf(root, "Menu"),
           {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {kPadding, 0}, glm::vec2(ScreenFit::ButtonSlot)});
    L::put(L::rectOf(root, "Score"),
           {{0, 0},
            {1, 1},
            {0, 0.5f},
            {kScoreLeft, 0},
            {-kScoreLeft - right - kCountWidth - kBadgeSize - kPadding, 0}});
    root.findDescendant("Score")->getComponent<engine::Text>()->setAlignment(
        Align::Left, engine::Text::VerticalAlignment::Middle);
    const float badgeX = -right - kCountWidth - kBadgeSize * 0.5f;
    L::movePanel(*root.findDescendant("BestBadge")->getComponent<engine::Image>(),
                 centred({1, 0.5f}, {badgeX, kBadgeRise}, glm::vec2(kBadgeSize)));
    L::put(L::rectOf(root, "BestCaption"),
           centred({1, 0.5f}, {badgeX, kBadgeRise - (kBadgeSize + kCaptionSize.y) * 0.5f - 1},
                   kCaptionSize));
    L::put(L::rectOf(root, "Count"), {{1, 0.5f},
                                      {1, 0.5f},
                                      {0, 0.5f},
                                      {-right - kCountWidth + 4, kBadgeRise},
                                      {kCountWidth, 60}});
}

// In a card: the score on top, the badge and its count under it, the menu and Undo buttons at
// the foot.
void arrangeCard(engine::SceneObject& root, const ScreenFit& fit) {
    const float footWidth = ScreenFit::ButtonSlot + kCardGap + kUndoCardSize.x;
    L::put(L::rectOf(root, "Menu"), {{0.5f, 0},
                                     {0.5f, 0},
                                     {0, 0},
                                     {-footWidth * 0.5f, 2 * kPadding},
                                     glm::vec2(ScreenFit::ButtonSlot)});
    // The button lies on the safe area, at the card's foot.
    const engine::Rect& card = fit.header;
    const glm::vec2 size = kUndoCardSize * fit.unit;
    const float left = card.center().x - footWidth * 0.5f * fit.unit +
                       (ScreenFit::ButtonSlot + kCardGap) * fit.unit;
    L::put(
        L::rectOf(root, "Undo"),
        L::over({left, card.y + 2 * kPadding * fit.unit, size.x, size.y}, fit.safeArea, fit.unit));
    L::put(L::rectOf(root, "Score"), {{0, 1}, {1, 1}, {0.5f, 1}, {0, -22}, {-2 * kPadding, 50}});
    root.findDescendant("Score")->getComponent<engine::Text>()->setAlignment(
        Align::Center, engine::Text::VerticalAlignment::Middle);
    L::movePanel(*root.findDescendant("BestBadge")->getComponent<engine::Image>(),
                 centred({0.5f, 1}, {-kCountWidth * 0.5f, -kBadgeTop - kBadgeSize * 0.5f},
                         glm::vec2(kBadgeSize)));
    L::put(L::rectOf(root, "BestCaption"),
           centred({0.5f, 1},
                   {-kCountWidth * 0.5f, -kBadgeTop - kBadgeSize - kCaptionSize.y * 0.5f - 2},
                   kCaptionSize));
    L::put(L::rectOf(root, "Count"),
           {{0.5f, 1},
            {0.5f, 1},
            {0, 0.5f},
            {kBadgeSize * 0.5f - kCountWidth * 0.5f + 4, -kBadgeTop - kBadgeSize * 0.5f},
            {kCountWidth, 60}});
}

// The menu button: a round button with three bars on it; the layout puts it in the free slot.
void buildMenuButton(engine::SceneObject& bar) {
    engine::Button& button =
        L::button(bar, "Menu", L::at({0, 0.5f}, {0, 0}, glm::vec2(ScreenFit::ButtonSlot)), "",
                  MenuLayout::Slate);
    MenuLayout::Bind(button, &GameMenu::Open);
    for (int i = -1; i <= 1; ++i) {
        engine::SceneObject& line = button.object().createChild("Bar" + std::to_string(i + 2));
        L::rect(line, L::at({0.5f, 0.5f}, {0, 12.0f * static_cast<float>(i)}, {30, 5}));
        auto& image = line.addComponent<engine::Image>();
        image.setColor(L::White);
        image.setCornerRadius(2.5f);
        image.setRaycastTarget(false);
    }
}

// Clear of the tiles where there is room: in portrait at the top of the board's room, across its
// middle; in landscape under the card, as wide as the card, its text on up to two lines.
void arrangeBanner(engine::SceneObject& root, const ScreenFit& fit) {
    auto* text = root.findDescendant("BannerText")->getComponent<engine::Text>();
    text->setWrap(fit.landscape);
    text->setFontSize(fit.landscape ? kBannerCardFont : kBannerFont);
    engine::Rect place;
    if (fit.landscape) {
        const float height = std::min(kBannerCardHeight * fit.unit,
                                      std::max(0.0f, fit.header.y - fit.content.y - fit.margin));
        place = {fit.header.x, fit.header.y - fit.margin - height, fit.header.width, height};
    } else {
        const glm::vec2 size = glm::min(kBannerSize * fit.unit, fit.board.size());
        place = {fit.board.center().x - size.x * 0.5f, fit.board.yMax() - size.y, size.x, size.y};
    }
    L::put(L::rectOf(root, "Banner"), L::over(place, fit.safeArea, fit.unit));
}

// Under the board, in the middle of its row.
void arrangeFooter(engine::SceneObject& root, const ScreenFit& fit) {
    const glm::vec2 size = glm::min(kUndoSize * fit.unit, fit.footer.size());
    L::put(L::rectOf(root, "Undo"),
           L::over({fit.footer.center().x - size.x * 0.5f, fit.footer.y, size.x, size.y},
                   fit.safeArea, fit.unit));
}

// The goal's place: at the foot of the free height over the board in portrait, where there is
// room for it and the banner; at the foot of the column under the card and the banner's room in
// landscape. Empty where it does not fit.
engine::Rect goalPlace(const ScreenFit& fit) {
    if (fit.landscape) {
        const float height = kGoalCardHeight * fit.unit;
        const float top = fit.header.y - fit.margin - kBannerCardHeight * fit.unit - fit.margin;
        if (top - fit.content.y < height)
            return {};
        return {fit.header.x, fit.content.y, fit.header.width, height};
    }
    const float height = kGoalHeight * fit.unit;
    if (fit.free.height < height + kBannerSize.y * fit.unit)
        return {};
    return {fit.free.x, fit.free.y, fit.free.width, height};
}

void arrangeGoal(engine::SceneObject& root, const ScreenFit& fit) {
    engine::SceneObject& goal = *root.findDescendant("Goal");
    auto* text = goal.getComponent<engine::Text>();
    text->setWrap(fit.landscape);
    text->setFontSize(fit.landscape ? kGoalCardFont : kGoalFont);
    const engine::Rect place = goalPlace(fit);
    const bool room = place.height > 0.0f;
    goal.setActive(room);
    if (room)
        L::put(L::rectOf(root, "Goal"), L::over(place, fit.safeArea, fit.unit));
}

void arrange(engine::SceneObject& root, const ScreenFit& fit) {
    // The bar's parent covers the safe area.
    L::movePanel(*root.findDescendant("TopBar")->getComponent<engine::Image>(),
                 L::over(fit.header, fit.safeArea, fit.unit));
    if (fit.landscape) {
        arrangeCard(root, fit);
    } else {
        arrangeBand(root);
        arrangeFooter(root, fit);
    }
    arrangeBanner(root, fit);
    arrangeGoal(root, fit);
}

// The goals' banner: hidden (alpha 0) until a goal shows it; it takes no touch.
// Returns the group that fades it.
engine::CanvasGroup& buildBanner(engine::SceneObject& safeArea) {
    engine::SceneObject& holder = safeArea.createChild("Banner");
    L::rect(holder, L::at({0.5f, 1}, {0, 0}, kBannerSize));
    auto& look = holder.addComponent<engine::CanvasGroup>();
    look.setAlpha(0.0f);
    look.setBlocksRaycasts(false);
    engine::Image& card = L::panel(holder, "BannerCard", L::fill(), L::Card, 38);
    card.setRaycastTarget(false);
    L::label(card.object(), "BannerText", L::fill(), "", kBannerFont, L::Ink);
    return look;
}

// Takes the last move back through the scene's UndoController.
engine::Button& buildUndoButton(engine::SceneObject& safeArea) {
    engine::Button& button =
        L::button(safeArea, "Undo", L::at({0.5f, 0}, {0, 0}, kUndoSize), "Undo", MenuLayout::Blue);
    // Named apart from the menu button's caption, as the driver reports a screen's texts.
    MenuLayout::Caption(button).object().setName("UndoCaption");
    engine::SceneObject& object = button.object();
    button.onClick().addListener(&object, [&object] {
        if (UndoController* undo = object.scene().findComponent<UndoController>())
            undo->RequestUndo();
    });
    return button;
}

} // namespace

void GameplayScreenTemplate::Build(engine::SceneObject& root) {
    L::screen(root, GUIScreenType::Gameplay, SortOrder);
    auto& gui = root.addComponent<GameplayGUI>();

    engine::SceneObject& safeArea = root.createChild("SafeArea");
    L::rect(safeArea, L::fill());
    safeArea.addComponent<Krel_SafeAreaPanel>();

    engine::Image& bar = L::panel(safeArea, "TopBar", L::fill(), L::Bar, 32);
    bar.setRaycastTarget(false); // the bar shows; it takes no taps
    engine::SceneObject& barObject = bar.object();

    buildMenuButton(barObject);
    gui.score = &L::label(barObject, "Score", L::fill(), "Score: 0", 34, L::Ink, Align::Left);
    engine::Image& badge = L::panel(barObject, "BestBadge",
                                    L::at({1, 0.5f}, {0, 0}, glm::vec2(kBadgeSize)), L::White, 22);
    badge.setRaycastTarget(false);
    gui.backgroundBest = &badge;
    gui.best = &L::label(badge.object(), "Best", L::fill(), "0", 42, L::White);
    gui.count = &L::label(barObject, "Count", L::fill(), "x 0", 32, L::MutedInk, Align::Left);
    L::label(barObject, "BestCaption", L::fill(), "best tile", kCaptionFont, L::MutedInk);
    gui.goal = &L::label(safeArea, "Goal", L::fill(), "", kGoalFont, L::Ink);
    gui.undo = &buildUndoButton(safeArea);
    gui.undoLook = &gui.undo->object().addComponent<engine::CanvasGroup>();
    gui.bannerLook = &buildBanner(safeArea);
    gui.banner =
        gui.bannerLook->object().findDescendant("BannerText")->getComponent<engine::Text>();

    auto& arranger = root.addComponent<ScreenArranger>();
    arranger.arrange = &arrange;
    arranger.header = ScreenFit::Header::Bar;
    arranger.Apply();
}
