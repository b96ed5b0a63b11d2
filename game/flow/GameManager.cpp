#include "game/flow/GameManager.hpp"

#include "game/config/GameSettings.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/config/LevelsConfiguration.hpp"
#include "game/config/TutorialLevelSO.hpp" // toBusArg: the event log names the level
#include "game/flow/GridSave.hpp"
#include "game/flow/PlayerProgressHelper.hpp"
#include "game/flow/SavedBoard.hpp"
#include "game/flow/ScreenRequests.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <utility>

namespace {

// Displays that report no refresh rate still get a steady frame rate.
constexpr int kFallbackFrameRate = 60;

// Local wall-clock time now, in minutes since the zero date-time, with a fraction.
double localMinutesSinceZeroDateTime() {
    using namespace std::chrono;
    const auto now = time_point_cast<microseconds>(system_clock::now());
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is the local offset in seconds east of UTC: at 12:00 UTC with an offset of 7200
    // the sum reads 14:00, the wall-clock time.
    const auto localNow = now + seconds(local.tm_gmtoff);
    return duration<double, std::ratio<60>>(localNow - PlayerProgress::ZeroDateTime()).count();
}

} // namespace

void GameManager::Constructor(const SavedBoard* board, ScreenRequests* screens) {
    this->board = board;
    this->screens = screens;
}

void GameManager::inject(const engine::Container& c) {
    Constructor(&c.get<SavedBoard>(), &c.get<ScreenRequests>());
}

void GameManager::onCreate() {
    engine::Platform& platform = *scene().platform();
    platform.setVSync(false);
    const int refresh = platform.refreshRate();
    platform.setTargetFrameRate(refresh > 0 ? refresh : kFallbackFrameRate);
    PlayerProgressHelper::SetDataFolder(platform.dataFolder());
    Progress = PlayerProgressHelper::ReadPlayerProgress(&m_saveFound);
    Progress.FillData();
    m_mode = GameSettings::ModeName(platform.preferences());
}

void GameManager::onEnable() {
    auto& bus = scene().bus();
    bus.addListener(Message::Fail, this, &GameManager::OnLevelLose);
    bus.addListener(Message::Win, this, &GameManager::OnLevelWin);
    bus.addListener(Message::AnotherTen, this, &GameManager::OnAnotherTen);
    bus.addListener(Message::SaveProgress, this, &GameManager::UpdateProgress);
}

void GameManager::onDisable() {
    auto& bus = scene().bus();
    bus.removeListener(Message::Fail, this, &GameManager::OnLevelLose);
    bus.removeListener(Message::Win, this, &GameManager::OnLevelWin);
    bus.removeListener(Message::AnotherTen, this, &GameManager::OnAnotherTen);
    bus.removeListener(Message::SaveProgress, this, &GameManager::UpdateProgress);
}

void GameManager::onStart() {
    // The first change reports Menu as both the new and the previous state.
    _gameState = GameState::Menu;
    SetGameState(GameState::Menu);
    StartLevel();
}

void GameManager::onPause(bool paused) {
    const bool again = paused && m_paused;
    m_paused = paused;
    if (!paused || again)
        return;
    // The time goes into the record first because UpdateProgress writes the record as it stands.
    OnQuitTimeSave();
    UpdateProgress();
}

void GameManager::onQuit() {
    OnQuitTimeSave();
    UpdateProgress();
}

GameManager::TutorialLevelInfo GameManager::TutorialLevel() const {
    const auto& levels = LevelsConfiguration::Instance()->AllLevels;
    // An index equal to the number of levels already means normal play: with 3 levels, 0 to 2 are
    // tutorials and 3 is not. The index must not be negative, since the cast would turn it into a
    // huge one.
    if (Progress.tutorialLevel < static_cast<int>(levels.size()))
        return {true, levels[static_cast<std::size_t>(Progress.tutorialLevel)]};
    return {};
}

const GameMode& GameManager::Mode() const {
    // The name may be one the asset no longer has: the game is Classic's then.
    return GameplayConfiguration::Instance()->Mode(m_mode);
}

void GameManager::ChooseMode(const std::string& name) {
    m_nextMode = name;
}

void GameManager::SetMode(const std::string& name) {
    // The records keep the best of the mode being left; then the record takes the new one's.
    scene().bus().broadcast(Message::ModeChange, false);
    m_mode = GameplayConfiguration::Instance()->Mode(name).Name;
    GameSettings::SetModeName(Preferences(), m_mode);
    Progress.BestPoints = 0;
    scene().bus().broadcast(Message::ModeChange, true);
}

engine::Preferences& GameManager::Preferences() const {
    return scene().platform()->preferences();
}

void GameManager::SetPoints(int v) {
    Progress.Points = v;
    // Tutorial merges score on the tutorial's board only; no record keeps them.
    if (Progress.BestPoints < v && !TutorialLevel().isTutorial)
        Progress.BestPoints = v;
}

void GameManager::AddPoints(int points) {
    // The sum is made in 64 bits so that it cannot overflow before the clamp: 2147483647 + 10 is
    // held at 2147483647.
    const long long sum = static_cast<long long>(Points()) + points;
    SetPoints(static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max())));
}

void GameManager::SetGameState(GameState v) {
    // Listeners to the first broadcast still read the old state from GetGameState(), those of the
    // second the new one. PreviousGameState() gives the old state in both. Setting the current
    // state again broadcasts too.
    _previousGameState = _gameState;
    scene().bus().broadcast(Message::PreGameStateChange, v, _previousGameState);
    _gameState = v;
    scene().bus().broadcast(Message::PostGameStateChange, v, _previousGameState);
}

engine::RoutineHandle GameManager::StartLevel() {
    return startRoutine(LevelStart());
}

engine::Routine GameManager::LevelStart() {
    const TutorialLevelInfo tutorial = TutorialLevel();
    if (tutorial.isTutorial) {
        m_inTutorial = true;
        LoadTutorialLevel(tutorial.level);
        screens->Remove(GUIScreenType::Gameplay);
    } else {
        if (m_storedGame) {
            Progress = *m_storedGame;
            m_storedGame.reset();
        } else if (m_inTutorial && !GameSettings::ModeStored(Preferences())) {
            m_nextMode = GameMode::Relaxed;
        }
        const bool tutorialEnded = std::exchange(m_inTutorial, false);
        if (m_nextMode && !Progress.SaveExists)
            SetMode(*m_nextMode);
        m_nextMode.reset();
        // The tutorial's end is written at once: a browser tab may be closed before the first
        // move, and its last write may not reach the disk.
        if (tutorialEnded)
            PlayerProgressHelper::SavePlayerProgress(Progress);
        LoadNormalLevel();
        screens->Remove(GUIScreenType::Tutorial);
        screens->Open(GUIScreenType::Gameplay);
    }
    SetGameState(GameState::PreGameplay);
    co_await engine::nextFrame();
    SetGameState(GameState::Gameplay);
}

void GameManager::LoadNormalLevel() {
    scene().bus().broadcast(Message::BuildNewLevel, Progress.SaveExists);
}

void GameManager::LoadTutorialLevel(const TutorialLevelSO* tutorialLevel) {
    scene().bus().broadcast(Message::BuildNewTutorialLevel, tutorialLevel);
}

void GameManager::OnLevelWin() {
    engine::Log::debug("Win");
    scene().bus().broadcast(Message::LockInput, true);
    Progress.Winned = true;
    Progress.Level += 1;
    UpdateProgress();
    screens->Open(GUIScreenType::GameoverWin);
}

void GameManager::OnAnotherTen() {
    Progress.Level += 1;
}

void GameManager::OnLevelLose() {
    scene().bus().broadcast(Message::LockInput, true);
    // The record keeps the lost board and its score until the player restarts (the restart
    // clears them): a game quit on the lose screen starts on it again, with the score it ended
    // with.
    screens->OpenLose(Progress.Points);
    SetGameState(GameState::GameOverLose);
    engine::Log::debug("Fail");
}

void GameManager::UpdateProgress() {
    if (TutorialLevel().isTutorial)
        return;
    // Refreshes the stored board first. When there is no live board, SaveGame leaves the record's
    // Grid alone and the rest is still written.
    SaveGame();
    PlayerProgressHelper::SavePlayerProgress(Progress);
}

void GameManager::SaveGame() {
    // Before the first board is built (a quit before the first frame) the record still holds
    // the stored board, which an empty one must not replace.
    if (TutorialLevel().isTutorial)
        return;
    std::vector<GridSave> grid = board->BoardToSave();
    if (grid.empty())
        return;
    Progress.Grid = std::move(grid);
    Progress.SaveExists = true;
}

// Forgets the game in progress only: BestPoints, Winned, tutorialLevel and the quit time stay. The
// change is made in memory, and the file follows with the next UpdateProgress.
void GameManager::ClearSaveData() {
    Progress.Grid.clear();
    Progress.Points = 0;
    Progress.Level = 0;
    Progress.SaveExists = false;
}

void GameManager::ReplayTutorial() {
    // A second call during a replay must keep the first copy, since Progress by then belongs to
    // the tutorial and would replace the real game.
    if (!m_storedGame)
        m_storedGame = Progress;
    Progress.tutorialLevel = 0;
}

void GameManager::OnQuitTimeSave() {
    Progress.appQuitTime = localMinutesSinceZeroDateTime();
}
