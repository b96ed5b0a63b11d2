#pragma once

#include "game/config/GUIScreenType.hpp"

#include "engine/core/Component.hpp"
#include "engine/tween/TweenManager.hpp"

#include <functional>
#include <vector>

namespace engine {
class Canvas;
class CanvasGroup;
} // namespace engine

// A list of parameterless callbacks set up by a screen template (what an editor's event field
// holds).
using GUIEvent = std::vector<std::function<void()>>;

// The component on the root of every screen template: sorting order, visibility (the canvas
// group's alpha), clickability, fade in and out, and the optional board-input lock.
class GUIScreen : public engine::Component {
public:
    // Named after its type; inside this class the type is spelled ::GUIScreenType.
    ::GUIScreenType GUIScreenType = ::GUIScreenType::Gameplay;
    int SortOrder = 100;
    float ShowAnimTime = 0.3f;
    float CloseAnimTime = 0.3f;
    bool LockInputWhileOpen = false;
    bool ScreenIsInteractable = true;
    // Fades on unscaled time: for screens that are open while game time stands still (the
    // pause menu).
    bool UnscaledFades = false;
    GUIEvent PreOpenEvent, PostOpenEvent, PreCloseEvent, PostCloseEvent;

    void SetupPopup();
    void OpenPopup();
    void ClosePopup();
    void ClosePopup(float delay);
    void ForceVisibility(bool guiVisible);
    void LockInteractable();

    // True while a fade of this screen is running (the driver's "settled" test reads it).
    [[nodiscard]] bool isFading() const;

protected:
    void onDestroy() override;

private:
    void OnPreShow();
    void OnPostShow();
    void OnPostClose();
    engine::CanvasGroup& canvasGroup();

    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* viewCG = nullptr;
    // The latest fade each way; both may run at once.
    engine::TweenRef m_showFade;
    engine::TweenRef m_closeFade;
};
