/*
 * Builds a notice on its own object when the GameManager reports a save that was unreadable or
 * lost its board, then lets a timer fade it and destroy the object. Otherwise it adds nothing and
 * m_text stays null.
 */
#include "game/templates/SaveNotice.hpp"

#include "game/flow/GameManager.hpp"
#include "game/screens/ScreenFit.hpp"
#include "game/templates/ScreenLayout.hpp"

#include "engine/core/Scene.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"

namespace {

// Canvas units of the reference screen (ScreenLayout): a card across the lower board.
constexpr glm::vec2 kCardSize{500.0f, 96.0f};
constexpr float kCardHeight = 0.22f; // of the screen, from the bottom
constexpr float kFontSize = 23.0f;
constexpr float kCornerRadius = 24.0f;

} // namespace

std::string SaveNotice::shown() const {
    return m_text ? m_text->text() : std::string();
}

void SaveNotice::onStart() {
    const auto* manager = scene().findComponent<GameManager>();
    using Found = PlayerProgressHelper::Found;
    if (!manager ||
        (manager->SaveFound() != Found::Unreadable && manager->SaveFound() != Found::BoardDropped))
        return;
    using L = ScreenLayout;
    engine::SceneObject& root = object();
    auto& canvas = root.addComponent<engine::Canvas>();
    canvas.setReferenceResolution(ScreenFit::ReferenceScreen);
    canvas.setSortingOrder(SortOrder);
    auto& group = root.addComponent<engine::CanvasGroup>();
    // The notice sorts above the screens, so taps must pass through it to the game.
    group.setInteractable(false);
    group.setBlocksRaycasts(false);
    // at() uses the anchor as pivot too: on a canvas 960 units high the card's bottom is at 0.22 *
    // (960 - 96), about 190.
    engine::Image& card = L::panel(root, "Card", L::at({0.5f, kCardHeight}, {0, 0}, kCardSize),
                                   L::Ink, kCornerRadius);
    m_text = &L::label(card.object(), "Text", L::fill(), Line, kFontSize, L::White);
    m_text->setWrap(true);
    scene().tweens().delayedCall(&root, ShownFor, [this, &group] {
        engine::tweenAlpha(group, 0.0f, FadeFor).onComplete([this] {
            // Cleared before the object goes, so shown() returns an empty string instead of
            // reading a destroyed text.
            m_text = nullptr;
            scene().destroy(object());
        });
    });
}
