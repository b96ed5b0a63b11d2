/*
 * Keeps one snapshot of the game, taken when an accepted chain is released, and puts it back on
 * request. Bus messages drive it: a release stores the snapshot, while a new board, a win, a loss
 * or a new highest tile drops it. Every change of the snapshot passes through SetKept, which tells
 * listeners whether a move can be taken back. A request that comes while the board is busy is
 * retried each frame until it succeeds or lapses.
 */
#include "game/chain/UndoController.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/chain/InputManager.hpp"
#include "game/chain/LevelController.hpp"
#include "game/config/GameMode.hpp"
#include "game/flow/GameManager.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/tween/TweenManager.hpp"

namespace {

// A tile that went back grows from this share of its size into its place.
constexpr float kGrowFrom = 0.55f;
constexpr float kGrowTime = 0.2f;

} // namespace

void UndoController::Constructor(::GameManager* gameManager, ::GridController* gridController,
                                 ::LevelController* levelController) {
    this->gameManager = gameManager;
    this->gridController = gridController;
    this->levelController = levelController;
}

void UndoController::inject(const engine::Container& c) {
    Constructor(&c.get<::GameManager>(), &c.get<::GridController>(), &c.get<::LevelController>());
}

void UndoController::onEnable() {
    auto& bus = scene().bus();
    // "SetNormalColors" comes with every release, before the chain is resolved: the board, the
    // score and the generator are still those before the move.
    bus.addListener(Message::SetNormalColors, this, &UndoController::OnChainReleased);
    bus.addListener(Message::BuildNewLevel, this, &UndoController::OnNewBoard);
    bus.addListener(Message::Win, this, &UndoController::Forget);
    bus.addListener(Message::Fail, this, &UndoController::Forget);
    bus.addListener(Message::AnotherTen, this, &UndoController::Forget);
    bus.addListener(Message::NewHighestTile, this, &UndoController::OnNewHighestTile);
    bus.addListener(Message::ModeChange, this, &UndoController::OnModeChange);
    // Nothing is kept yet, and the Undo button reads this when it starts.
    m_allowed = gameManager->Mode().Undo;
}

// The message also arrives with false, which leaves both the setting and the kept move alone.
void UndoController::OnModeChange(bool changed) {
    if (changed)
        SetAllowed(gameManager->Mode().Undo);
}

void UndoController::onDisable() {
    auto& bus = scene().bus();
    bus.removeListener(Message::SetNormalColors, this, &UndoController::OnChainReleased);
    bus.removeListener(Message::BuildNewLevel, this, &UndoController::OnNewBoard);
    bus.removeListener(Message::Win, this, &UndoController::Forget);
    bus.removeListener(Message::Fail, this, &UndoController::Forget);
    bus.removeListener(Message::AnotherTen, this, &UndoController::Forget);
    bus.removeListener(Message::NewHighestTile, this, &UndoController::OnNewHighestTile);
    bus.removeListener(Message::ModeChange, this, &UndoController::OnModeChange);
}

// Unlike SetKept, this broadcasts on each call, even when HasMove() stays the same.
void UndoController::SetAllowed(bool allowed) {
    m_allowed = allowed;
    if (!allowed)
        Forget();
    // The button shows or hides with it.
    scene().bus().broadcast(Message::UndoAvailable, HasMove());
}

void UndoController::OnChainReleased() {
    // A rejected chain changes nothing, so the move before it can still be taken back.
    if (!m_allowed || gameManager->TutorialLevel().isTutorial || !levelController->ChainAccepted())
        return;
    const auto& numbers = gridController->Numbers();
    // The array starts at 0, so a cell without a tile is kept as 0. The generator's state is
    // copied before the refill can draw from it.
    Before before{Array2D<int>(numbers.width(), numbers.height(), 0), gameManager->Progress.Points,
                  gameManager->Progress.BestPoints, scene().random().state()};
    for (int x = 0; x < numbers.width(); ++x)
        for (int y = 0; y < numbers.height(); ++y)
            if (const Number* tile = numbers(x, y))
                before.values(x, y) = tile->Value();
    SetKept(std::move(before));
}

void UndoController::OnNewBoard(bool) {
    Forget();
}

void UndoController::OnNewHighestTile(int) {
    Forget();
}

// Stops a waiting request too, so that it cannot take back some later move.
void UndoController::Forget() {
    m_request.stop();
    SetKept(std::nullopt);
}

// Broadcasts only when availability flips: a newer move replacing the kept one is silent.
void UndoController::SetKept(std::optional<Before> before) {
    const bool had = HasMove();
    m_before = std::move(before);
    if (had != HasMove())
        scene().bus().broadcast(Message::UndoAvailable, HasMove());
}

bool UndoController::CanUndo() const {
    if (!HasMove() || !m_allowed || gameManager->TutorialLevel().isTutorial ||
        gridController->IsRestarting() || gridController->TilesMoving())
        return false;
    const InputManager* input = Input();
    return input && input->InputEnabled() && !input->Pressing() && !input->Resolving();
}

bool UndoController::Undo() {
    if (!CanUndo())
        return false;
    // Moved out first, because SetKept destroys the stored snapshot. SetKept is used rather than
    // Forget, which would stop m_request, the routine this call may be running in.
    const Before before = std::move(*m_before);
    SetKept(std::nullopt);
    RestoreBoard(before.values);
    scene().random().restore(before.random);
    gameManager->Progress.Points = before.points;
    gameManager->Progress.BestPoints = before.bestPoints;
    // The badge and the score; then the save file holds the board as it is again.
    gridController->BestNumberSearch();
    // Sent once board, generator and score are all back, so that listeners read the restored
    // state.
    scene().bus().broadcast(Message::Undo);
    gameManager->UpdateProgress();
    return true;
}

// Creates and moves no tiles; it only rewrites those standing in the cells now. A cell that held 2
// and now holds 4 gets SetNumber(2), drops to 0.55 of its resting scale and grows back. Empty
// cells, cells outside the snapshot and unchanged values are skipped.
void UndoController::RestoreBoard(const Array2D<int>& values) {
    auto& numbers = gridController->Numbers();
    for (int x = 0; x < numbers.width(); ++x)
        for (int y = 0; y < numbers.height(); ++y) {
            Number* tile = numbers(x, y);
            if (!tile || !values.contains(x, y) || tile->Value() == values(x, y))
                continue;
            tile->SetNumber(values(x, y));
            tile->transform().setLocalScale(glm::vec3(Number::kRestingScale * kGrowFrom));
            scene().tweens().scaleTo(tile->object(), glm::vec3(Number::kRestingScale), kGrowTime);
        }
}

void UndoController::RequestUndo() {
    if (!HasMove() || m_request.isRunning())
        return;
    m_request = startRoutine(WaitAndUndo());
}

// Tries at once, then once a frame. If the wait began at 10.0, it gives up at 13.0. An accepted
// chain released meanwhile replaces the kept move, so that newer move is the one taken back.
engine::Routine UndoController::WaitAndUndo() {
    const double until = scene().time().unscaledTime + RequestWait;
    while (!Undo() && HasMove() && scene().time().unscaledTime < until)
        co_await engine::nextFrame();
}

InputManager* UndoController::Input() const {
    return scene().findComponent<InputManager>();
}
