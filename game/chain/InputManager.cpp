#include "game/chain/InputManager.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/chain/LevelController.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/config/TutorialLevelSO.hpp"
#include "game/flow/GameManager.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/input/InputActionAsset.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kRayLength = 200.0f;
// The pointer's way between two reported positions is sampled at most this often, and no
// closer than this many pixels apart.
constexpr float kMaxSamples = 256.0f;
constexpr float kMinStepPixels = 1.0f;

} // namespace

void InputManager::Constructor(::LevelController* levelController, ::GridController* gridController,
                               ::GameManager* gameManager) {
    this->levelController = levelController;
    this->gridController = gridController;
    this->gameManager = gameManager;
}

void InputManager::inject(const engine::Container& c) {
    Constructor(&c.get<::LevelController>(), &c.get<::GridController>(), &c.get<::GameManager>());
}

void InputManager::onEnable() {
    inputActions = std::make_unique<Controls>(scene().input());
    inputActions->Enable();
    engine::InputAction& click = inputActions->TouchScreen().Click();
    click.started().addListener(this, &InputManager::TouchPressStarted);
    click.performed().addListener(this, &InputManager::TouchPress);
    click.cancelled().addListener(this, &InputManager::TouchRelease);
    scene().bus().addListener(Message::LockInput, this, &InputManager::LockInput);
}

void InputManager::onDisable() {
    if (pressing)
        EndPressUnresolved();
    inputActions->Disable();
    engine::InputAction& click = inputActions->TouchScreen().Click();
    click.started().removeListener(this);
    click.performed().removeListener(this);
    click.cancelled().removeListener(this);
    scene().bus().removeListener(Message::LockInput, this, &InputManager::LockInput);
}

void InputManager::LockInput(bool loock) {
    if (loock) {
        // The action is disabled without a release, so the press would never end otherwise.
        if (pressing)
            EndPressUnresolved();
        inputActions->Disable();
        inputEnabled = false;
    } else {
        inputActions->Enable();
        inputEnabled = true;
    }
}

bool InputManager::TakesPress() const {
    // Input can be given back while a move still resolves (a screen that closes); a press then
    // would join the chain being merged.
    return inputEnabled && !Resolving();
}

void InputManager::TouchPressStarted(const Controls::CallbackContext&) {
    if (!TakesPress())
        return;
    linePositions.clear();
    lastSelected = nullptr;
}

void InputManager::TouchPress(const Controls::CallbackContext&) {
    if (!TakesPress())
        return;
    pressing = true;
    pressRoutine = startRoutine(PressRoutine());
}

void InputManager::TouchRelease(const Controls::CallbackContext&) {
    // A press that was not taken has no release either.
    if (!inputEnabled || !pressing)
        return;
    pressing = false;
    LockInput(true);
    releaseRoutine = startRoutine(ReleaseRoutine());
}

void InputManager::EndPressUnresolved() {
    pressing = false;
    pressRoutine.stop();
    HideChainLine();
    HidePointerLine();
    levelController->CancelSelection();
    lastSelected = nullptr;
}

engine::RaycastHit InputManager::PerformRaycast(const glm::vec3& point, std::uint32_t mask) {
    if (!mainCamera)
        mainCamera = engine::Camera::main(scene());
    ray = mainCamera->screenPointToRay(glm::vec2(point));
    // The camera frames a large board from far away (a narrow view), so the ray reaches its
    // length past the board's centre, wherever the camera stands.
    const float reach = kRayLength + glm::length(ray.origin);
    return scene().physics().raycast(ray, reach, mask).value_or(engine::RaycastHit{});
}

engine::Routine InputManager::PressRoutine() {
    // Ends after the release, which hides the pointer line: the release disables the actions,
    // so "Click" reads 0.
    while (inputActions->TouchScreen().Click().readValue<float>() != 0.0f) {
        // The first frame's trail starts where the press went down, the later ones where the
        // last frame left the pointer.
        const std::span<const glm::vec2> trail = inputActions->TouchScreen().Position().readTrail();
        if (trail.empty() || !FollowTrail(trail)) {
            // Something else is in the way: nothing more joins this press, and the line would
            // stand still until the release.
            HidePointerLine();
            co_return;
        }
        DrawPointerLine(trail.back());
        // A finger held still changes nothing: the routine and the frame loop sleep until it
        // moves or lifts.
        co_await engine::nextInput();
    }
}

bool InputManager::FollowTrail(std::span<const glm::vec2> trail) {
    if (!PointAtScreen(trail.front()))
        return false;
    const float step = SampleStep();
    for (std::size_t i = 1; i < trail.size(); ++i) {
        const glm::vec2 from = trail[i - 1];
        const glm::vec2 to = trail[i];
        const int samples = static_cast<int>(
            std::clamp(std::ceil(glm::distance(from, to) / step), 1.0f, kMaxSamples));
        for (int k = 1; k <= samples; ++k)
            if (!PointAtScreen(glm::mix(from, to, static_cast<float>(k) / samples)))
                return false;
    }
    return true;
}

float InputManager::SampleStep() {
    if (!mainCamera)
        mainCamera = engine::Camera::main(scene());
    // A quarter of a cell on the screen: cells are one world unit apart. Without a board
    // there is nothing to pass over: the ends of the way are enough.
    if (gridController->Positions().empty())
        return std::numeric_limits<float>::infinity();
    const glm::vec3 origin = gridController->Positions()(0, 0);
    const glm::vec3 a = mainCamera->worldToScreenPoint(origin);
    const glm::vec3 b = mainCamera->worldToScreenPoint(origin + glm::vec3(1.0f, 0.0f, 0.0f));
    return std::max(glm::distance(glm::vec2(a), glm::vec2(b)) * 0.25f, kMinStepPixels);
}

bool InputManager::PointAtScreen(const glm::vec2& point) {
    const engine::RaycastHit hit = PerformRaycast(glm::vec3(point, 0.0f), inputLayerMask);
    if (!hit.collider)
        return true;
    Number* tile = hit.object->getComponent<Number>();
    if (!tile)
        return false;
    // A board being cleared for the next level takes no chain: its tiles are leaving.
    if (!gridController->IsRestarting())
        PointAt(tile);
    return true;
}

void InputManager::DrawPointerLine(const glm::vec2& pointer) {
    if (!pointerLineRenderer)
        return;
    if (!lastSelected || !mainCamera) {
        HidePointerLine();
        return;
    }
    // From the last tile, at the chain line's depth, to the point under the pointer there: the
    // camera is asked every frame, so after a resize the line still ends under the finger.
    const glm::vec3 from =
        gridController->Positions()(lastSelected->Position.x, lastSelected->Position.y) +
        GameplayConfiguration::Instance()->lineOffset;
    const engine::Transform& eye = mainCamera->transform();
    const float depth = glm::dot(from - eye.position(), eye.rotation() * glm::vec3(0, 0, 1));
    const glm::vec3 to = mainCamera->screenToWorldPoint({pointer, depth});
    const glm::vec3 points[] = {from, to};
    pointerLineRenderer->setPositions(points);
    const glm::vec4 chain = lineRenderer->materialColor();
    pointerLineRenderer->material().color = {glm::vec3(chain), PointerLineAlpha};
    pointerLineRenderer->setEnabled(true);
}

void InputManager::HidePointerLine() {
    if (pointerLineRenderer)
        pointerLineRenderer->setEnabled(false);
}

void InputManager::PointAt(Number* tile) {
    if (lastSelected) {
        if (!CheckMove(tile))
            return;
        lastSelected = tile;
        levelController->OnNumberSelected(tile, lineRenderer);
        RecreateLineRenderer();
        return;
    }
    const auto tutorial = gameManager->TutorialLevel();
    if (tutorial.isTutorial && tutorial.level->IsLegalStartPoint &&
        tile->Position != tutorial.level->LegalStartPoint)
        return;
    // The first tile needs no test and no line: a line needs two points.
    lastSelected = tile;
    levelController->OnNumberSelected(tile, lineRenderer);
}

bool InputManager::CheckMove(const Number* number) {
    const Array2D<Number*>& numbers = gridController->Numbers();
    if (chainBoard.width() != numbers.width() || chainBoard.height() != numbers.height())
        chainBoard = Board(numbers.width(), numbers.height());
    for (const Number* tile : levelController->SelectedNumberTiles)
        chainBoard.set(tile->Position, tile->Value());
    chainBoard.set(number->Position, number->Value());
    return chainBoard.next(levelController->SelectedCells(), number->Position) !=
           Board::Step::Refused;
}

void InputManager::RecreateLineRenderer() {
    linePositions = levelController->GetSelectedNumbersTilesPositions();
    lineRenderer->setPositions(linePositions);
    lineRenderer->setEnabled(true);
    const bool shown = linePositions.size() >= 2;
    const glm::vec4 colour = lineRenderer->materialColor();
    for (engine::SpriteRenderer* end : {chainStart, chainHead}) {
        if (!end)
            continue;
        end->setEnabled(shown);
        end->setColor(colour);
    }
    if (!shown)
        return;
    if (chainStart)
        chainStart->transform().setPosition(linePositions.front());
    if (chainHead)
        chainHead->transform().setPosition(linePositions.back());
}

void InputManager::HideChainLine() {
    lineRenderer->setEnabled(false);
    for (engine::SpriteRenderer* end : {chainStart, chainHead})
        if (end)
            end->setEnabled(false);
}

engine::Routine InputManager::ReleaseRoutine() {
    HideChainLine();
    HidePointerLine();
    scene().bus().broadcast(Message::SetNormalColors);
    const int count = static_cast<int>(levelController->SelectedNumberTiles.size());
    const bool accepted = levelController->ChainAccepted();
    co_await levelController->ClearSelection();

    const auto tutorial = gameManager->TutorialLevel();
    // Input is live again while a finished tutorial board is cleared. A move made then leaves
    // that board alone: its refill would fill cells already cleared, whose tiles nothing removes
    // afterwards, and move the tutorial on a second time.
    const bool boardLeaving = gridController->IsRestarting();
    if (boardLeaving || (tutorial.isTutorial && count < tutorial.level->MinSelectionLength)) {
        LockInput(false);
        co_return;
    }
    if (accepted) {
        if (!tutorial.isTutorial || tutorial.level->MergeNumbers)
            lastSelected->IncreaseNumber();
        else
            lastSelected->DestroyGridObject();
    }
    lastSelected = nullptr;
    co_await gridController->MoveNumbersDown();
    co_await gridController->FillEmptyFields();
    LockInput(false);
}
