#pragma once

#include "game/chain/Controls.hpp"
#include "game/rules/Board.hpp"

#include "engine/core/Component.hpp"
#include "engine/physics/Ray.hpp"
#include "engine/physics/RaycastHit.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class GameManager;
class GridController;
class LevelController;
class Number;

namespace engine {
class Camera;
class LineRenderer;
class SpriteRenderer;
} // namespace engine

// Turns pointer input into a chain of tiles: while the pointer is down it casts rays along the
// way the pointer came since the last frame (from where it went down, in the first frame), lets
// each tile it passed extend the chain in order when the rules allow, and redraws the
// chain's line; on release it locks input, lets the chain be resolved, raises the last tile and
// lets the board settle. The only listener of "LockInput".
class InputManager : public engine::Component {
public:
    // Set up with the scene.
    engine::LineRenderer* lineRenderer = nullptr;
    // A thin line from the chain's last tile to the pointer, while the pointer is down: where
    // the chain would go next. Optional.
    engine::LineRenderer* pointerLineRenderer = nullptr;
    static constexpr float PointerLineAlpha = 0.55f;
    // The chain's ends, so that the line shows its way: a ring on the first tile, a dot on the
    // last, in the line's colour while the line shows. Optional.
    engine::SpriteRenderer* chainStart = nullptr;
    engine::SpriteRenderer* chainHead = nullptr;
    std::uint32_t inputLayerMask = 0;

    void Constructor(::LevelController* levelController, ::GridController* gridController,
                     ::GameManager* gameManager);

    // true disables the pointer actions, false enables them; the last call wins. A lock during
    // a press ends that press unresolved: its tiles go back to rest and the chain is emptied.
    void LockInput(bool loock);
    void TouchPressStarted(const Controls::CallbackContext& context);
    void TouchPress(const Controls::CallbackContext& context);
    void TouchRelease(const Controls::CallbackContext& context);
    // Whether number may extend (or cut back) the chain that ends on lastSelected: the rules'
    // answer (Board::next) for the tiles' values as they are now.
    [[nodiscard]] bool CheckMove(const Number* number);
    void RecreateLineRenderer();
    // The first collider on the mask's layers along the main camera's ray through the screen
    // point, up to 200 units past the board's centre; a hit without a collider when there is none.
    engine::RaycastHit PerformRaycast(const glm::vec3& point, std::uint32_t mask);

    [[nodiscard]] bool InputEnabled() const { return inputEnabled; }
    // From a taken press until its release, or until a lock or disable ends it.
    [[nodiscard]] bool Pressing() const { return pressing; }
    // The release routine of the last press is still running (merge, fall, refill).
    [[nodiscard]] bool Resolving() const { return releaseRoutine.isRunning(); }
    [[nodiscard]] Number* LastSelected() const { return lastSelected; }

protected:
    void inject(const engine::Container& c) override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine PressRoutine();
    engine::Routine ReleaseRoutine();
    // Every tile along the pointer's trail, in order; false when something other than a tile
    // is in the way, which ends the press's chain.
    bool FollowTrail(std::span<const glm::vec2> trail);
    // The tile under the screen point, if any; false as above.
    bool PointAtScreen(const glm::vec2& point);
    // Screen pixels between two samples of the trail.
    [[nodiscard]] float SampleStep();
    // The tile under the pointer extends (or cuts back) the chain, or starts it.
    void PointAt(Number* tile);
    // A press ends as a release would, but nothing is resolved, scored or saved.
    void EndPressUnresolved();
    // Board input is on and no released move is still resolving.
    [[nodiscard]] bool TakesPress() const;
    // Draws the pointer line to the screen point, or hides it without a chain.
    void DrawPointerLine(const glm::vec2& pointer);
    void HidePointerLine();
    // Hides the chain's line and its ends.
    void HideChainLine();

    Number* lastSelected = nullptr;
    // The chain's tiles and the one under the pointer, as the rules see them: Board::next reads
    // only those cells, so the others are left empty instead of reading the whole board.
    Board chainBoard;
    ::LevelController* levelController = nullptr;
    ::GridController* gridController = nullptr;
    ::GameManager* gameManager = nullptr;
    std::vector<glm::vec3> linePositions;
    bool inputEnabled = true;
    bool pressing = false;
    engine::RoutineHandle pressRoutine;
    engine::RoutineHandle releaseRoutine;
    engine::Ray ray;
    std::unique_ptr<Controls> inputActions;
    engine::Camera* mainCamera = nullptr;
};
