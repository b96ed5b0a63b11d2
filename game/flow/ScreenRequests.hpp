#pragma once

#include "game/config/GUIScreenType.hpp"

// The screens as the flow of play and the board ask for them, by type; the screen manager
// answers (GUIScreenRequests), so neither needs to know how a screen is made or shown.
class ScreenRequests {
public:
    // Opens the screen of the type, made from its template when none is listed.
    virtual void Open(GUIScreenType type) = 0;
    // Opens the lose screen, showing the points of the game that was lost.
    virtual void OpenLose(int points) = 0;
    // Closes the first listed screen of the type.
    virtual void Remove(GUIScreenType type) = 0;
    // Whether a screen of the type is open or opening.
    [[nodiscard]] virtual bool IsOpen(GUIScreenType type) const = 0;

protected:
    ~ScreenRequests() = default;
};
