#pragma once

#include "game/config/GUIScreenType.hpp"
#include "game/flow/GameState.hpp"

#include "engine/core/Component.hpp"

#include <vector>

class GUIScreen;

// The one screen manager of the scene: creates screens from their templates on demand, keeps
// the open ones, and closes them by type.
class GUIManager : public engine::Component {
public:
    // Open screens in the order they were created; a screen leaves the list when its close
    // starts.
    std::vector<GUIScreen*> AllOpenedUIScreens;

    // The listed screen of that type, or a new one from its template (set up and opened as
    // asked); none, with an error line, when no template exists.
    GUIScreen* GetGUIScreen(GUIScreenType _guiScreenType, bool autoSetup, bool autoOpen);
    // Whether a screen of the type is listed (open, or opening; not one that is closing).
    [[nodiscard]] bool IsOpen(GUIScreenType _guiScreenType) const;
    // Closes the first listed screen of the type and takes it off the list.
    void RemoveGUIScreen(GUIScreenType _guiScreenType);
    // Bound to buttons: shuts UI input off for a moment after a tap.
    void ButtonOnClick();
    void OnGameStatePreChange(GameState newGameState, GameState previousGameState);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Index of the first listed screen of the type; the list's size when none is.
    [[nodiscard]] std::size_t indexOf(GUIScreenType type) const;
};
