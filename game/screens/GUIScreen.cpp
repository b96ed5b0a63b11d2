#include "game/screens/GUIScreen.hpp"

#include "game/screens/GUIManager.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"

#include <cassert>

namespace {

// A copy, so that a callback may change the event it was called from.
void invoke(const GUIEvent& event) {
    for (const auto& callback : GUIEvent(event))
        callback();
}

void setClickable(engine::CanvasGroup& group, bool clickable) {
    group.setInteractable(clickable);
    group.setBlocksRaycasts(clickable);
}

} // namespace

void GUIScreen::SetupPopup() {
    canvas = object().getComponentInChildren<engine::Canvas>(true);
    if (canvas)
        canvas->setSortingOrder(SortOrder);
    viewCG = getComponent<engine::CanvasGroup>();
    if (!viewCG)
        return;
    viewCG->setAlpha(0.0f);
    setClickable(*viewCG, false);
}

void GUIScreen::OpenPopup() {
    OnPreShow();
    engine::CanvasGroup& group = canvasGroup();
    if (ScreenIsInteractable)
        setClickable(group, true);
    m_showFade =
        engine::tweenAlpha(group, 1.0f, ShowAnimTime).setUnscaled(UnscaledFades).onComplete([this] {
            OnPostShow();
        });
}

void GUIScreen::ClosePopup() {
    invoke(PreCloseEvent);
    engine::CanvasGroup& group = canvasGroup();
    setClickable(group, false);
    m_closeFade = engine::tweenAlpha(group, 0.0f, CloseAnimTime)
                      .setUnscaled(UnscaledFades)
                      .onComplete([this] { OnPostClose(); });
}

void GUIScreen::ClosePopup(float delay) {
    if (delay <= 0.0f) {
        ClosePopup();
        return;
    }
    // Unscaled, so that a screen shown while the game is frozen still goes away.
    scene().tweens().delayedCall(
        &object(), delay, [this] { ClosePopup(); }, true);
}

void GUIScreen::ForceVisibility(bool guiVisible) {
    if (viewCG)
        viewCG->setAlpha(guiVisible ? 1.0f : 0.0f);
}

void GUIScreen::LockInteractable() {
    setClickable(canvasGroup(), false);
}

bool GUIScreen::isFading() const {
    return m_showFade.isActive() || m_closeFade.isActive();
}

void GUIScreen::OnPreShow() {
    invoke(PreOpenEvent);
    if (LockInputWhileOpen)
        scene().bus().broadcast(Message::LockInput, true);
}

void GUIScreen::OnPostShow() {
    invoke(PostOpenEvent);
}

void GUIScreen::OnPostClose() {
    invoke(PostCloseEvent);
    if (LockInputWhileOpen)
        scene().bus().broadcast(Message::LockInput, false);
    scene().destroy(object());
}

void GUIScreen::onDestroy() {
    // A screen closed by its own button, not through the manager, is still listed; the list
    // must not keep it once it is gone.
    if (auto* manager = scene().findComponent<GUIManager>(true))
        std::erase(manager->AllOpenedUIScreens, this);
}

engine::CanvasGroup& GUIScreen::canvasGroup() {
    // A template's own button may open or close a screen that the manager never set up.
    if (!viewCG)
        viewCG = getComponent<engine::CanvasGroup>();
    assert(viewCG && "GUIScreen::canvasGroup: a screen's root needs a CanvasGroup");
    return *viewCG;
}
