/*
 * Brackets the win screen with two LockInput broadcasts, true at the start and false on continue.
 * Only ContinueGame sends the second, so another way of closing the screen would have to send it
 * too.
 */
#include "game/screens/WinGUI.hpp"

#include "game/flow/GameManager.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/ScreenFigure.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"

void WinGUI::onStart() {
    scene().bus().broadcast(Message::LockInput, true);
    ShowScores(*score, *best, GameManager->Progress.Points, GameManager->Progress.BestPoints);
    SetWomanPositon();
}

void WinGUI::ContinueGame() {
    scene().bus().broadcast(Message::LockInput, false);
    // A second tap during the fade-out does nothing.
    button->setEnabled(false);
    GUIManager->RemoveGUIScreen(GUIScreenType::GameoverWin);
}

// One call is enough, since the figure keeps the mark and follows it on later frames.
void WinGUI::SetWomanPositon() {
    ScreenFigure::Show(*WomanPrefab, *WomanAnimator, *WomanCanvasPosition,
                       ScreenFigure::CheerState);
}
