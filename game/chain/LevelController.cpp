/*
 * Grows or cuts back a chain of tiles as the pointer moves, then resolves it on release.
 * Selection, line points, rule check and merge all work on SelectedNumberTiles, in selection
 * order. The rules judge the chain by the grid's values, so they are asked before the first merge
 * step takes a tile out of the grid. Points, sounds and labels go out as each step starts.
 */
#include "game/chain/LevelController.hpp"

#include "game/audio/SoundPlayer.hpp"
#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/chain/RisingLabel.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/config/GameSettings.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/flow/GameManager.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <string>

namespace {

// A merged tile fades its text in the first half of its step, shrinks while it slides onto the
// next tile (just behind it), and the tile it merges into swells a little.
constexpr float kFadeShare = 0.5f;
constexpr float kScaleShare = 0.8f;
constexpr float kMergedScale = 0.6f;
constexpr float kReceiverScale = 1.1f;
constexpr glm::vec3 kBehindNext{0.0f, 0.0f, 0.1f};

// Does nothing when the scene has no platform or the preferences have vibration off.
void haptic(engine::Scene& scene, engine::HapticImpulse impulse) {
    engine::Platform* platform = scene.platform();
    if (platform && GameSettings::VibrationOn(platform->preferences()))
        platform->haptic(impulse);
}

} // namespace

void LevelController::Constructor(::GridController* gridController, ::GameManager* gameManager) {
    this->gridController = gridController;
    this->gameManager = gameManager;
}

void LevelController::inject(const engine::Container& c) {
    Constructor(&c.get<::GridController>(), &c.get<::GameManager>());
}

// Whether the tile may join is not checked here. The line takes its colour from this tile's value,
// so it follows the chain's newest end, also after a cut back.
void LevelController::OnNumberSelected(Number* number, engine::LineRenderer* lineRenderer) {
    haptic(scene(), engine::HapticImpulse::Light);
    const engine::Material& material =
        AssetsConfiguration::Instance()->GetApropirateColor(number->Value());
    lineRenderer->setSharedMaterial(&material);
    // A darker shade of the tiles' colour, so the band reads on its own tiles too.
    lineRenderer->material().color = glm::vec4(glm::vec3(material.color) * ChainShade, 1.0f);
    number->SelectNumber();

    const auto it = std::find(SelectedNumberTiles.begin(), SelectedNumberTiles.end(), number);
    if (it == SelectedNumberTiles.end()) {
        SelectedNumberTiles.push_back(number);
        SoundPlayer::PlayIn(scene(), Sound::Select,
                            static_cast<int>(SelectedNumberTiles.size()) - 1);
        return;
    }
    // Selecting the current last tile again drops nothing, so it makes no cut-back sound.
    if (it + 1 != SelectedNumberTiles.end())
        SoundPlayer::PlayIn(scene(), Sound::CutBack);
    // Cut back: everything after the tile the pointer returned to leaves the chain, last first.
    const auto k = static_cast<std::size_t>(it - SelectedNumberTiles.begin());
    // With a chain of four and the pointer back on the second tile, k is 1: the fourth and then
    // the third are unselected and popped, and the loop stops at two tiles.
    while (SelectedNumberTiles.size() > k + 1) {
        SelectedNumberTiles.back()->UnSelectNumber();
        SelectedNumberTiles.pop_back();
    }
}

// Takes the points from the grid's cells, not from the tiles' transforms, so a tile's own
// animation does not bend the line.
std::vector<glm::vec3> LevelController::GetSelectedNumbersTilesPositions() const {
    std::vector<glm::vec3> points;
    if (SelectedNumberTiles.size() < 2)
        return points;
    const glm::vec3 offset = GameplayConfiguration::Instance()->lineOffset;
    for (const Number* tile : SelectedNumberTiles)
        points.push_back(gridController->Positions()(tile->Position.x, tile->Position.y) + offset);
    return points;
}

engine::RoutineHandle LevelController::ClearSelection() {
    return startRoutine(MergeRoutine());
}

void LevelController::CancelSelection() {
    for (Number* tile : SelectedNumberTiles)
        tile->UnSelectNumber();
    SelectedNumberTiles.clear();
}

Board::Chain LevelController::SelectedCells() const {
    Board::Chain cells;
    for (const Number* tile : SelectedNumberTiles)
        cells.push_back(tile->Position);
    return cells;
}

bool LevelController::ChainAccepted() const {
    return gridController->Values().accepts(SelectedCells());
}

// Awaits each step before the next, so steps do not overlap: a chain of three runs steps 0 and 1
// and keeps its third tile. Merged tiles are destroyed while their pointers stay in
// SelectedNumberTiles until the final clear, so code that runs during the merge must not follow
// entries before the current step.
engine::Routine LevelController::MergeRoutine() {
    if (!SelectedNumberTiles.empty()) {
        if (!ChainAccepted()) {
            Reject();
        } else {
            for (std::size_t i = 0; i + 1 < SelectedNumberTiles.size(); ++i)
                co_await MergeStep(i);
            // A lone 1 rises without a merge step; it still sounds like one.
            if (SelectedNumberTiles.size() == 1)
                SoundPlayer::PlayIn(scene(), Sound::Merge);
            SelectedNumberTiles.back()->UnSelectNumber();
        }
    }
    SelectedNumberTiles.clear();
}

// Needs a non-empty chain, because it reads the last tile; MergeRoutine checks that first.
void LevelController::Reject() {
    haptic(scene(), engine::HapticImpulse::Warning);
    SoundPlayer::PlayIn(scene(), Sound::Reject);
    for (Number* tile : SelectedNumberTiles)
        tile->WrongMoveNumber();
    // How long the chain should have been, over its last tile.
    const Number* last = SelectedNumberTiles.back();
    ShowOver(*last, "needs " + std::to_string(last->Value()));
}

void LevelController::ShowOver(const Number& tile, const std::string& text) {
    glm::vec2 at(tile.transform().position());
    engine::TextAlignH alignment = engine::TextAlignH::Center;
    const Array2D<glm::vec3>& cells = gridController->Positions();
    const int lastColumn = cells.width() - 1;
    // With five columns spaced 1 apart, a label over column 0 starts 0.5 to the left of its tile's
    // position and runs inward; over column 4 it ends 0.5 to the right. Requiring a second column
    // keeps cells(1, 0) inside the grid, and a single-column board keeps its label centred.
    if (lastColumn > 0 && (tile.Position.x == 0 || tile.Position.x == lastColumn)) {
        const float halfCell = 0.5f * (cells(1, 0).x - cells(0, 0).x);
        const bool right = tile.Position.x == lastColumn;
        at.x += right ? halfCell : -halfCell;
        alignment = right ? engine::TextAlignH::Right : engine::TextAlignH::Left;
    }
    RisingLabel::Spawn(scene(), at, text,
                       AssetsConfiguration::Instance()->GetApropirateColor(tile.Value()),
                       alignment);
}

engine::Routine LevelController::MergeStep(std::size_t i) {
    const float mergeTime = GameplayConfiguration::Instance()->MergeTime;
    Number* merged = SelectedNumberTiles[i];
    Number* next = SelectedNumberTiles[i + 1];

    gameManager->AddPoints(static_cast<int>(i));
    scene().bus().broadcast(Message::UpdatePoints);
    SoundPlayer::PlayIn(scene(), Sound::Merge, static_cast<int>(i));
    if (i > 0) // the first step scores nothing
        ShowOver(*merged, "+" + std::to_string(i));
    // The cell is emptied before the wait, so the grid does not keep a pointer to a tile that is
    // about to be destroyed.
    gridController->Numbers()(merged->Position.x, merged->Position.y) = nullptr;
    merged->SetTextTransparent(0.0f, kFadeShare * mergeTime);

    auto& tweens = scene().tweens();
    tweens.scaleTo(merged->object(), kMergedScale * merged->transform().localScale(),
                   kScaleShare * mergeTime);
    // Both scales multiply the tile's current one. A middle tile first swells to 1.1 as receiver,
    // then shrinks to 0.6 of that when it merges, ending at 0.66 of its earlier scale.
    tweens.scaleTo(next->object(), kReceiverScale * next->transform().localScale(),
                   kScaleShare * mergeTime);
    tweens.moveTo(merged->object(), next->transform().position() + kBehindNext, mergeTime);
    co_await engine::seconds(mergeTime);

    scene().destroy(merged->object());
    haptic(scene(), engine::HapticImpulse::Medium);
}
