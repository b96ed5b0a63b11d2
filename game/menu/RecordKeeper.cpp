/*
 * Listens to the game's messages and turns them into the records of the current mode, saving after
 * each change. Records are loaded before the listeners are added, so counting continues from the
 * stored values. A released chain may set a new highest tile, which is remembered and announced
 * only when the move's save message arrives. The best score is not tracked here move by move but
 * picked up from the game's progress at each save.
 */
#include "game/menu/RecordKeeper.hpp"

#include "game/board/GridController.hpp"
#include "game/chain/LevelController.hpp"
#include "game/config/GameMode.hpp"
#include "game/flow/GameManager.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/platform/Platform.hpp"

#include <algorithm>
#include <limits>

namespace {

// A count one higher, held at the largest int: the store may hold any int.
int oneMore(int count) {
    // The sum is made in long long because adding 1 to 2147483647 would overflow an int; the
    // result is then cut back to that limit.
    return static_cast<int>(
        std::min<long long>(static_cast<long long>(count) + 1, std::numeric_limits<int>::max()));
}

} // namespace

void RecordKeeper::Constructor(::GameManager* gameManager, ::LevelController* levelController) {
    this->gameManager = gameManager;
    this->levelController = levelController;
}

void RecordKeeper::inject(const engine::Container& c) {
    Constructor(&c.get<::GameManager>(), &c.get<::LevelController>());
}

// Called with false while m_mode still names the mode being left, so Save() writes to the right
// keys, and with true once the new mode is set.
void RecordKeeper::OnModeChange(bool changed) {
    if (!changed) {
        Save();
        return;
    }
    Load();
    // The game in the new mode carries that mode's best score.
    gameManager->Progress.BestPoints = m_records.BestScore;
}

void RecordKeeper::Load() {
    m_mode = gameManager->Mode().Name;
    if (engine::Platform* platform = scene().platform())
        m_records = PlayerRecords::Load(platform->preferences(), m_mode);
}

void RecordKeeper::onEnable() {
    Load();
    auto& bus = scene().bus();
    bus.addListener(Message::BuildNewLevel, this, &RecordKeeper::OnBuildNewLevel);
    // "SetNormalColors" comes with every release, before the chain is resolved.
    bus.addListener(Message::SetNormalColors, this, &RecordKeeper::OnChainReleased);
    bus.addListener(Message::Win, this, &RecordKeeper::OnWin);
    bus.addListener(Message::AnotherTen, this, &RecordKeeper::OnWin);
    bus.addListener(Message::SaveProgress, this, &RecordKeeper::OnMoveSaved);
    bus.addListener(Message::Fail, this, &RecordKeeper::OnFail);
    bus.addListener(Message::ModeChange, this, &RecordKeeper::OnModeChange);
    bus.addListener(Message::Undo, this, &RecordKeeper::OnUndo);
}

// Mirrors onEnable(): a listener added there must be removed here as well.
void RecordKeeper::onDisable() {
    auto& bus = scene().bus();
    bus.removeListener(Message::BuildNewLevel, this, &RecordKeeper::OnBuildNewLevel);
    bus.removeListener(Message::SetNormalColors, this, &RecordKeeper::OnChainReleased);
    bus.removeListener(Message::Win, this, &RecordKeeper::OnWin);
    bus.removeListener(Message::AnotherTen, this, &RecordKeeper::OnWin);
    bus.removeListener(Message::SaveProgress, this, &RecordKeeper::OnMoveSaved);
    bus.removeListener(Message::Fail, this, &RecordKeeper::OnFail);
    bus.removeListener(Message::ModeChange, this, &RecordKeeper::OnModeChange);
    bus.removeListener(Message::Undo, this, &RecordKeeper::OnUndo);
}

void RecordKeeper::OnBuildNewLevel(bool restore) {
    // An announcement still waiting from the board before must not come out on this one.
    m_newHighest = 0;
    if (!restore)
        CountOne(&PlayerRecords::GamesPlayed);
}

void RecordKeeper::OnChainReleased() {
    if (!Counting() || !levelController->ChainAccepted())
        return;
    // The last tile of an accepted chain rises by one.
    const int length = static_cast<int>(levelController->SelectedNumberTiles.size());
    // The last tile's value is taken to equal the chain's length, so a chain of 4 tiles makes a 5.
    const int made = length + 1;
    if (length <= m_records.LongestChain && made <= m_records.HighestTile)
        return;
    // Must be compared before HighestTile is raised below. With a highest tile of 11, a chain of
    // 11 makes a 12 and is announced; a chain of 10 makes another 11 and is not.
    if (made > m_records.HighestTile && made > GridController::WinningValue)
        m_newHighest = made;
    m_records.LongestChain = std::max(m_records.LongestChain, length);
    m_records.HighestTile = std::max(m_records.HighestTile, made);
    Save();
}

void RecordKeeper::OnWin() {
    CountOne(&PlayerRecords::GamesWon);
}

void RecordKeeper::OnFail() {
    if (Counting())
        Save();
}

void RecordKeeper::OnMoveSaved() {
    if (m_newHighest == 0)
        return;
    const int made = m_newHighest;
    // Cleared before the broadcast, so a save message sent in answer to it would not announce the
    // tile twice.
    m_newHighest = 0;
    scene().bus().broadcast(Message::NewHighestTile, made);
}

// Only the count changes: a longest chain or highest tile set by the move taken back stays.
void RecordKeeper::OnUndo() {
    CountOne(&PlayerRecords::Undos);
}

void RecordKeeper::CountOne(int PlayerRecords::*count) {
    if (!Counting())
        return;
    m_records.*count = oneMore(m_records.*count);
    Save();
}

bool RecordKeeper::Counting() const {
    return !gameManager->TutorialLevel().isTutorial;
}

void RecordKeeper::Save() {
    // Taking the larger of the two means a save can raise the stored best score but never lower
    // it.
    m_records.BestScore = std::max(m_records.BestScore, gameManager->Progress.BestPoints);
    if (engine::Platform* platform = scene().platform())
        m_records.Save(platform->preferences(), m_mode);
}
