#include "game/tutorial/TutorialController.hpp"

#include "game/board/GridController.hpp"
#include "game/chain/InputManager.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/config/Configuration.hpp"
#include "game/config/LevelsConfiguration.hpp"
#include "game/config/TutorialLevelSO.hpp"
#include "game/flow/GameManager.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"
#include "game/tutorial/TutorialGUI.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <filesystem>

namespace {

// The turn into a pose is quicker than its step, so a pose is always reached before the hand
// moves on.
constexpr float kTurnTime = 0.3f;
constexpr float kPoseStep = 0.4f;
// The board has landed and the player has seen it before the hand appears.
constexpr float kAppearDelay = 0.3f;
constexpr float kFadeInTime = 0.5f;
// The hand glides and turns as smoothly at this many poses a second as at every frame, and the
// board under it is redrawn half as often as at 60.
constexpr float kHandPoseRate = 30.0f;
// The hint's pace: a rest over the first tile, the press, then a step to each next tile.
constexpr float kHintRest = 0.6f;
constexpr float kHintPress = 0.3f;
constexpr float kHintStep = 0.45f;

} // namespace

bool TutorialController::PathFitsBoard(const TutorialLevelSO& level) const {
    const auto& positions = gridController->Positions();
    const auto& path = level.HandPathPoints;
    return !path.empty() && std::all_of(path.begin(), path.end(), [&](const auto& point) {
        return positions.contains(point.HandDestination.x, point.HandDestination.y);
    });
}

void TutorialController::Constructor(::GameManager* gameManager, ::GUIManager* guiManager,
                                     ::GridController* gridController) {
    this->gameManager = gameManager;
    this->guiManager = guiManager;
    this->gridController = gridController;
}

void TutorialController::inject(const engine::Container& c) {
    Constructor(&c.get<::GameManager>(), &c.get<::GUIManager>(), &c.get<::GridController>());
}

void TutorialController::onEnable() {
    scene().bus().addListener(Message::BuildNewTutorialLevel, this,
                              &TutorialController::GenerateTutorialLevel);
}

void TutorialController::onDisable() {
    scene().bus().removeListener(Message::BuildNewTutorialLevel, this,
                                 &TutorialController::GenerateTutorialLevel);
}

void TutorialController::onDestroy() {
    if (engine::SceneObject* current = Hand())
        scene().tweens().killAll(*current);
}

void TutorialController::onUpdate() {
    if (scene().input().keyboard().wentDown(engine::Key::Escape))
        Skip();
    if (!m_skipAsked)
        return;
    if (!gameManager->TutorialLevel().isTutorial) {
        m_skipAsked = false; // the last level ended on its own
        return;
    }
    if (!CanSkip())
        return;
    m_skipAsked = false;
    RemoveHand();
    // The level stays the tutorial's while its board is cleared, so nothing takes the
    // tutorial's record for the game's in between.
    gridController->RestartLevel([manager = gameManager] {
        manager->Progress.tutorialLevel =
            static_cast<int>(LevelsConfiguration::Instance()->AllLevels.size());
    });
}

void TutorialController::Skip() {
    if (!gameManager->TutorialLevel().isTutorial)
        return;
    m_skipAsked = true;
    // The touch that asked is a touch of the board too, whose release would end a text page
    // before the skip; a chain being drawn is let go.
    scene().bus().broadcast(Message::LockInput, true);
}

bool TutorialController::CanSkip() const {
    const InputManager* input = scene().findComponent<InputManager>();
    return input && !input->Resolving() && !gridController->IsRestarting() &&
           !gridController->TilesMoving();
}

engine::SceneObject* TutorialController::Hand() const {
    return hand == 0 ? nullptr : scene().findObject(hand);
}

glm::vec3 TutorialController::HandPosition(glm::ivec2 cell) const {
    const glm::vec3& rest = gridController->Positions()(cell.x, cell.y);
    return {rest.x + HandOffset.x, rest.y + HandOffset.y, HandDepth};
}

void TutorialController::GenerateTutorialLevel(const TutorialLevelSO* tutorialLevel) {
    if (GUIScreen* screen = guiManager->GetGUIScreen(GUIScreenType::Tutorial, true, true))
        if (auto* gui = screen->getComponent<TutorialGUI>())
            gui->SetTutorialGUI(tutorialLevel);

    // The board is built inside this broadcast, so the cells' positions are final after it.
    scene().bus().broadcast(Message::BuildNewLevel, false);

    if (!handRoutine.empty())
        RemoveHand();
    if (!tutorialLevel->GenerateBoard)
        return;
    if (!PathFitsBoard(*tutorialLevel)) {
        // Level data comes from disk: a path the hand cannot walk shows no hand, the level
        // itself is still played.
        const std::filesystem::path file =
            Configuration::Database().root() / (tutorialLevel->assetPath() + ".json");
        engine::Log::error(file.generic_string() +
                           ": member \"HandPathPoints\": empty or leaves the board; no hand is "
                           "shown");
        return;
    }
    StartHand(tutorialLevel->HandPathPoints);
}

void TutorialController::StartHand(std::vector<HandPathPositionAndTime> path) {
    hand = scene().instantiate(AssetsConfiguration::Instance()->HandPrefab).id();
    handRoutine = startRoutine(Walk(std::move(path)));
}

void TutorialController::ShowHint(const std::vector<glm::ivec2>& chain) {
    RemoveHand();
    if (chain.empty())
        return;
    std::vector<HandPathPositionAndTime> path{{chain.front(), kHintRest, false},
                                              {chain.front(), kHintPress, true}};
    for (std::size_t i = 1; i < chain.size(); ++i)
        path.push_back({chain[i], kHintStep, true});
    StartHand(std::move(path));
    m_hint = chain;
}

void TutorialController::HideHint() {
    if (!m_hint.empty())
        RemoveHand();
}

void TutorialController::RemoveHand() {
    if (engine::SceneObject* current = Hand()) {
        scene().tweens().killAll(*current);
        scene().destroy(*current);
    }
    // The guide's nested steps (a fade, a turn) run as routines of their own on this component;
    // they go with it, since a fade would otherwise reach for the destroyed hand.
    stopAllRoutines();
    hand = 0;
    handRoutine.reset();
    m_hint.clear();
}

engine::Routine TutorialController::Sequence() {
    return Walk(gameManager->TutorialLevel().level->HandPathPoints);
}

engine::Routine TutorialController::Walk(std::vector<HandPathPositionAndTime> path) {
    engine::SceneObject& handObject = *Hand();
    handObject.transform().setPosition(HandPosition(path.front().HandDestination));
    co_await engine::seconds(kAppearDelay);
    co_await SetHandVisible(VisibleAlpha, kFadeInTime);
    for (;;) {
        for (const HandPathPositionAndTime& point : path) {
            // After the last level the guide goes on over the normal board, which may not hold
            // every cell of the level's path.
            if (!gridController->Positions().contains(point.HandDestination.x,
                                                      point.HandDestination.y))
                continue;
            if (isTap != point.isTap) {
                if (point.isTap)
                    co_await TapHand();
                else
                    co_await UnTapHand();
            }
            scene()
                .tweens()
                .moveTo(handObject, HandPosition(point.HandDestination), point.Time)
                .setStepRate(kHandPoseRate);
            co_await engine::seconds(point.Time);
        }
        co_await UnTapHand();
    }
}

engine::Routine TutorialController::TapHand() {
    return TurnHand(true);
}

engine::Routine TutorialController::UnTapHand() {
    return TurnHand(false);
}

engine::Routine TutorialController::TurnHand(bool pressed) {
    isTap = pressed;
    scene()
        .tweens()
        .rotateTo(*Hand(), {0.0f, 0.0f, pressed ? PressedAngle : ReleasedAngle}, kTurnTime)
        .setStepRate(kHandPoseRate);
    co_await engine::seconds(kPoseStep);
}

engine::Routine TutorialController::SetHandVisible(float value, float duration) {
    auto& renderer = *Hand()->getComponent<engine::SpriteRenderer>();
    const float start = renderer.color().a;
    float elapsed = 0.0f;
    const auto setAlpha = [&renderer](float alpha) {
        glm::vec4 color = renderer.color();
        color.a = alpha;
        renderer.setColor(color);
    };
    while (elapsed < duration) {
        setAlpha(start + (value - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        elapsed += scene().time().deltaTime;
        co_await engine::nextFrame();
    }
    setAlpha(value);
}
