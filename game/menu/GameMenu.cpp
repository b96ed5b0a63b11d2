/*
 * Puts the game on hold behind a panel, resumes it, and carries out the panel's choices through
 * the game manager, the board and the preferences. A wish to open is kept as a time and tried
 * again at every update until the board allows it or the wait runs out. Opening locks input, stops
 * game time and pauses the scene; closing reverses each of these, so a step added to one needs its
 * counterpart in the other. Choices that restart the board close the menu first, so the restart
 * begins with time running and input unlocked.
 */
#include "game/menu/GameMenu.hpp"

#include "game/board/GridController.hpp"
#include "game/chain/InputManager.hpp"
#include "game/config/GameSettings.hpp"
#include "game/flow/GameManager.hpp"
#include "game/menu/PauseGUI.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/inject/Container.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/TrailRenderer.hpp"

namespace {

// How long a wish to open the menu waits for the board to come to rest.
constexpr double kOpenWait = 3.0;

} // namespace

void GameMenu::Constructor(::GameManager* gameManager, ::GUIManager* guiManager,
                           ::GridController* gridController) {
    this->gameManager = gameManager;
    this->guiManager = guiManager;
    this->gridController = gridController;
}

void GameMenu::inject(const engine::Container& c) {
    Constructor(&c.get<::GameManager>(), &c.get<::GUIManager>(), &c.get<::GridController>());
}

// Closing by Escape relies on this update still being called while the time scale is 0.
void GameMenu::onUpdate() {
    if (scene().input().keyboard().wentDown(engine::Key::Escape))
        Back();
    TryOpen();
}

void GameMenu::Open() {
    if (m_open)
        return;
    // Asking again while a wish is waiting restarts its wait. Unscaled time keeps the wait
    // independent of the time scale.
    m_openAskedAt = scene().time().unscaledTime;
    TryOpen();
}

void GameMenu::TryOpen() {
    if (!m_openAskedAt)
        return;
    // A new board is dealt for longer than a move takes: the wait starts once it has landed.
    if (gridController->IsDealing())
        m_openAskedAt = scene().time().unscaledTime;
    // A wish made at 10.0 is tried up to 13.0 and dropped at the first update after that, even if
    // the menu could open just then.
    if (scene().time().unscaledTime - *m_openAskedAt > kOpenWait) {
        m_openAskedAt.reset();
        return;
    }
    if (!CanOpen())
        return;
    m_openAskedAt.reset();
    OpenNow();
}

void GameMenu::OpenNow() {
    // Set before the broadcast and the pause, so whoever asks IsOpen() during them already gets
    // true.
    m_open = true;
    scene().bus().broadcast(Message::LockInput, true);
    engine::Time& time = scene().time();
    // Kept so that Close() gives back the scale that was in force, which need not be 1.
    m_timeScaleBefore = time.timeScale;
    time.timeScale = 0.0f;
    scene().pause(true);
    // Game time stands still under the menu: a trail still running out from the last move would
    // stand there too.
    for (engine::TrailRenderer* trail : scene().findComponents<engine::TrailRenderer>())
        trail->clear();
    // The panel shows the settings' captions from its start.
    guiManager->GetGUIScreen(GUIScreenType::Pause, true, true);
}

void GameMenu::Close() {
    // Without this guard a stray call would restore an old time scale and unlock input that
    // something else had locked.
    if (!m_open)
        return;
    m_open = false;
    guiManager->RemoveGUIScreen(GUIScreenType::NewGameConfirm);
    guiManager->RemoveGUIScreen(GUIScreenType::Records);
    guiManager->RemoveGUIScreen(GUIScreenType::Pause);
    scene().time().timeScale = m_timeScaleBefore;
    scene().pause(false);
    scene().bus().broadcast(Message::LockInput, false);
}

// One press takes away one layer, the topmost first: with the records over the panel, the first
// press closes the records, the second the menu, and a third asks to open it again.
void GameMenu::Back() {
    // In the tutorial Escape leaves it (TutorialController).
    if (gameManager->TutorialLevel().isTutorial)
        return;
    if (guiManager->IsOpen(GUIScreenType::NewGameConfirm))
        CancelNewGame();
    else if (guiManager->IsOpen(GUIScreenType::Records))
        CloseRecords();
    else if (m_open)
        Close();
    else
        Open();
}

void GameMenu::AskNewGame() {
    ShowOverMenu(GUIScreenType::NewGameConfirm);
}

void GameMenu::CancelNewGame() {
    guiManager->RemoveGUIScreen(GUIScreenType::NewGameConfirm);
}

// The mode is chosen before the restart, so the fresh board is dealt under it. A second tap finds
// the menu closed and does nothing.
void GameMenu::StartNewGame(const std::string& mode) {
    if (!m_open)
        return;
    Close();
    gameManager->ChooseMode(mode);
    gridController->RestartLevel();
}

void GameMenu::ReplayTutorial() {
    if (!m_open)
        return;
    Close();
    gameManager->ReplayTutorial();
    gridController->RestartLevel();
}

void GameMenu::ShowRecords() {
    ShowOverMenu(GUIScreenType::Records);
}

void GameMenu::CloseRecords() {
    guiManager->RemoveGUIScreen(GUIScreenType::Records);
}

void GameMenu::ToggleSound() {
    Toggle(&GameSettings::SoundOn, &GameSettings::SetSoundOn);
}

void GameMenu::ToggleVibration() {
    Toggle(&GameSettings::VibrationOn, &GameSettings::SetVibrationOn);
}

// Hints are stored per mode, so their getter and setter take the mode as well and do not fit
// Toggle().
void GameMenu::ToggleHints() {
    if (engine::Platform* platform = scene().platform()) {
        const GameMode& mode = gameManager->Mode();
        GameSettings::SetHintsOn(platform->preferences(), mode,
                                 !GameSettings::HintsOn(platform->preferences(), mode));
    }
    RefreshPanel();
}

void GameMenu::ToggleDarkLook() {
    Toggle(&GameSettings::DarkOn, &GameSettings::SetDarkOn);
    // Sent after the setting is stored, so listeners that read it get the new look.
    scene().bus().broadcast(Message::LookSwitched);
}

// Reads the setting through one function and writes its opposite through the other. Without a
// platform nothing is stored, and the captions are merely written again.
void GameMenu::Toggle(bool (*get)(const engine::Preferences&),
                      void (*set)(engine::Preferences&, bool)) {
    if (engine::Platform* platform = scene().platform())
        set(platform->preferences(), !get(platform->preferences()));
    RefreshPanel();
}

void GameMenu::ShowOverMenu(GUIScreenType type) {
    if (m_open)
        guiManager->GetGUIScreen(type, true, true);
}

// An empty board means none has been built yet. A scene without an InputManager counts as not
// ready, just like one whose input is switched off.
bool GameMenu::CanOpen() const {
    if (m_open || gameManager->TutorialLevel().isTutorial || gridController->IsRestarting() ||
        gridController->Numbers().empty() || gridController->TilesMoving())
        return false;
    const InputManager* input = Input();
    if (!input || !input->InputEnabled())
        return false;
    return !guiManager->IsOpen(GUIScreenType::GameoverWin) &&
           !guiManager->IsOpen(GUIScreenType::GameoverLose);
}

// Finds the panel by its component among the opened screens, so it does nothing when the panel is
// not there.
void GameMenu::RefreshPanel() {
    for (GUIScreen* screen : guiManager->AllOpenedUIScreens)
        if (PauseGUI* panel = screen->getComponent<PauseGUI>())
            panel->ShowSettings();
}

InputManager* GameMenu::Input() const {
    return scene().findComponent<InputManager>();
}
