/*
 * Forwards screen requests to the screen manager, each set up and opened at once, and hands the
 * lose screen its points.
 */
#include "game/screens/GUIScreenRequests.hpp"

#include "game/screens/FailGUI.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"

#include "engine/core/SceneObject.hpp"

void GUIScreenRequests::Open(GUIScreenType type) {
    m_manager.GetGUIScreen(type, true, true);
}

// The points are written after the screen has been created and opened, so they count only because
// FailGUI reads them later, in onStart.
void GUIScreenRequests::OpenLose(int points) {
    // A missing template has been reported by the screen manager.
    if (GUIScreen* screen = m_manager.GetGUIScreen(GUIScreenType::GameoverLose, true, true))
        screen->object().getComponent<FailGUI>()->PointsToShow = points;
}

void GUIScreenRequests::Remove(GUIScreenType type) {
    m_manager.RemoveGUIScreen(type);
}

bool GUIScreenRequests::IsOpen(GUIScreenType type) const {
    return m_manager.IsOpen(type);
}
