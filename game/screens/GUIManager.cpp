/*
 * Finds, creates and closes screens by type, with AllOpenedUIScreens as the one record of what is
 * open. A request first searches that list and instantiates a template only when the type is not
 * there. Closing runs the screen's close events and starts its fade, then drops it from the list,
 * while the screen destroys itself once the fade is over.
 */
#include "game/screens/GUIManager.hpp"

#include "game/config/GUIConfiguration.hpp"
#include "game/screens/GUIScreen.hpp"
#include "game/screens/Krel_GUIEventSystemLock.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"

#include <algorithm>
#include <cassert>

GUIScreen* GUIManager::GetGUIScreen(GUIScreenType _guiScreenType, bool autoSetup, bool autoOpen) {
    const std::size_t listed = indexOf(_guiScreenType);
    // A screen already listed is returned as it is: autoSetup and autoOpen have no effect on it.
    if (listed < AllOpenedUIScreens.size())
        return AllOpenedUIScreens[listed];

    const GUIScreenTemplate* screenTemplate =
        GUIConfiguration::Instance()->GetGUIScreen(_guiScreenType);
    if (!screenTemplate) {
        engine::Log::error("No GUIScreen prefab with _panelType: " +
                           guiScreenTypeName(_guiScreenType));
        return nullptr;
    }
    // At the scene root; the scene injects the new screen's behaviours before they are enabled.
    engine::SceneObject& object = scene().instantiate(screenTemplate->Template);
    object.setName(screenTemplate->Template);
    auto* screen = object.getComponent<GUIScreen>();
    assert(screen && "GUIManager::GetGUIScreen: a screen template's root needs a GUIScreen");
    // Listed before it opens, so that a pre-open callback asking for the same type gets this
    // screen and not a second one.
    AllOpenedUIScreens.push_back(screen);
    // Setup comes before opening because it sets the alpha to 0 and turns clicks off; run
    // afterwards, it would undo the clickability that OpenPopup has just granted.
    if (autoSetup)
        screen->SetupPopup();
    if (autoOpen)
        screen->OpenPopup();
    return screen;
}

bool GUIManager::IsOpen(GUIScreenType _guiScreenType) const {
    return indexOf(_guiScreenType) < AllOpenedUIScreens.size();
}

void GUIManager::RemoveGUIScreen(GUIScreenType _guiScreenType) {
    const std::size_t listed = indexOf(_guiScreenType);
    if (listed == AllOpenedUIScreens.size())
        return;
    GUIScreen* screen = AllOpenedUIScreens[listed];
    // The screen is still listed while its pre-close callbacks run. Once it is off the list, a new
    // request for the type creates a fresh screen, even if this one is still fading.
    screen->ClosePopup();
    // By pointer: the close events may have changed the list.
    std::erase(AllOpenedUIScreens, screen);
}

std::size_t GUIManager::indexOf(GUIScreenType type) const {
    // With three screens listed and no match, the result is 3, which callers compare with the size
    // before they index.
    const auto it = std::find_if(AllOpenedUIScreens.begin(), AllOpenedUIScreens.end(),
                                 [&](const GUIScreen* s) { return s->GUIScreenType == type; });
    return static_cast<std::size_t>(it - AllOpenedUIScreens.begin());
}

// Does nothing in a scene without the lock component.
void GUIManager::ButtonOnClick() {
    if (Krel_GUIEventSystemLock* lock = Krel_GUIEventSystemLock::instance(scene()))
        lock->LockForTime();
}

// Game-state changes leave the screens alone; the listener is kept so that a screen flow can
// hook in here later.
void GUIManager::OnGameStatePreChange(GameState, GameState) {}

void GUIManager::onEnable() {
    scene().bus().addListener(Message::PreGameStateChange, this, &GUIManager::OnGameStatePreChange);
}

void GUIManager::onDisable() {
    // Must name the same message, object and method as onEnable, or the listener stays registered.
    scene().bus().removeListener(Message::PreGameStateChange, this,
                                 &GUIManager::OnGameStatePreChange);
}
