#include "game/board/Number.hpp"

#include "game/board/GridController.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Rotation.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/time/PoseSteps.hpp"
#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Tiles lean back a little so the player sees their faces lit from above.
constexpr glm::vec3 kTilt{10.0f, 0.0f, 0.0f};
constexpr float kSelectTime = 0.1f;
// A selected tile rises towards the player and shrinks a little.
constexpr glm::vec2 kSelectedLift{0.1f, -0.2f};
constexpr float kSelectedScale = 0.85f;
// How near its resting place and scale a still tile counts as resting (the tweens that put
// it there land within float rounding of the target).
constexpr float kRestTolerance = 1e-5f;
// The tumble of a destroyed tile: a nudge towards the player, then an off-centre kick up and
// forward, so it spins away.
constexpr float kDestroyNudge = 0.3333f;
constexpr glm::vec3 kDestroyImpulse{0.0f, 5.0f, -5.0f};
// It shrinks away meanwhile, and faster as its centre nears the board's edge, so that it never
// flies over the header or past the board's sides.
constexpr float kVanishTime = 0.6f;

} // namespace

void Number::Constructor(const glm::vec3& position, engine::Transform* parent, int number,
                         ::GridController* gridController) {
    this->gridController = gridController;
    transform().setParent(parent);
    transform().setPositionAndRotation(position, engine::eulerToQuat(kTilt));
    // Needs the template's text, mesh renderer and trail to be set already, as they are used
    // unchecked.
    SetNumber(number);
}

void Number::SetNumber(int number) {
    m_value = number;
    numberText->setText(std::to_string(number));
    const engine::Material& material = AssetsConfiguration::Instance()->GetApropirateColor(number);
    meshRenderer->setSharedMaterial(&material);
    // The digits keep their fade: only their colour follows the material.
    numberText->setColor({glm::vec3(material.textColor), numberText->color().a});
    trailRenderer->material().color = TileColor();
}

glm::vec4 Number::TileColor() const {
    return meshRenderer->materialColor();
}

void Number::IncreaseNumber() {
    SetNumber(m_value + 1);
    for (engine::ParticleSystem* particles : explosionParticles) {
        // The value is already raised here, so a 3 turning into a 4 bursts in the colour of 4.
        particles->setStartColor(TileColor());
        particles->play();
    }
    scene().bus().broadcast(Message::IncreaseNumber);
}

const glm::vec3& Number::RestingPosition() const {
    return gridController->Positions()(Position.x, Position.y);
}

void Number::MoveTowardsRest(const glm::vec2& lift, float scale) {
    auto& tweens = scene().tweens();
    const glm::vec3& rest = RestingPosition();
    // Posed on the pose grid, with the tile's beat and sparkles: a drag draws in its frames.
    const auto rate = static_cast<float>(engine::kPoseGridRate);
    tweens.moveYTo(object(), rest.y + lift.x, kSelectTime).setStepRate(rate);
    tweens.moveZTo(object(), rest.z + lift.y, kSelectTime).setStepRate(rate);
    // The trail marks falls and tumbles. This small move stays inside the tile's body, where
    // its ribbon would only ask for frames that show nothing: it starts afresh when the last
    // move has ended.
    trailRenderer->setEmitting(false);
    tweens.scaleTo(object(), glm::vec3(scale), kSelectTime).setStepRate(rate).onComplete([this] {
        if (scene().tweens().activeCount(object()) != 0)
            return;
        trailRenderer->clear();
        trailRenderer->setEmitting(true);
    });
}

void Number::SelectNumber() {
    startRoutine(Select());
}

engine::Routine Number::Select() {
    animator->setInteger("State", kStateSelected);
    outline->setColor(TileColor());
    outline->setEnabled(true);
    selectedParticle->setSharedMaterial(meshRenderer->sharedMaterial());
    selectedParticle->play();
    MoveTowardsRest(kSelectedLift, kSelectedScale);
    co_await engine::nextFrame();
}

void Number::UnSelectNumber() {
    // Every release unselects the whole board; the tiles that were never touched skip it.
    if (object().activeSelf() && !AtRest())
        startRoutine(Unselect());
}

bool Number::AtRest() const {
    // A running tween rules out rest even if the tile is passing through its resting place at this
    // moment.
    if (outline->enabled() || animator->getInteger("State") != kStateRest ||
        scene().tweens().activeCount(object()) != 0)
        return false;
    // x is not compared below because unselecting never changes it.
    const glm::vec3 offset = transform().position() - RestingPosition();
    const glm::vec3 scaleOffset = transform().localScale() - glm::vec3(kRestingScale);
    return std::abs(offset.y) <= kRestTolerance && std::abs(offset.z) <= kRestTolerance &&
           glm::all(glm::lessThanEqual(glm::abs(scaleOffset), glm::vec3(kRestTolerance)));
}

engine::Routine Number::Unselect() {
    outline->setEnabled(false);
    animator->setInteger("State", kStateRest);
    MoveTowardsRest(glm::vec2(0.0f), kRestingScale);
    co_await engine::nextFrame();
}

void Number::WrongMoveNumber() {
    // Stays set until Unselect resets it; AtRest sees it, so a rejected tile is not skipped.
    animator->setInteger("State", kStateRejected);
}

void Number::DestroyGridObject() {
    startRoutine(DestroyRoutine());
}

engine::Routine Number::DestroyRoutine() {
    // The board lies centred on the origin.
    const glm::vec2 half = glm::vec2(gridController->Cells()) * 0.5f;
    shadow->setActive(false);
    gridController->Numbers()(Position.x, Position.y) = nullptr;
    transform().setParent(nullptr, true);
    getComponent<engine::BoxCollider>()->setEnabled(false);
    auto& body = object().addComponent<engine::RigidBody>();
    co_await engine::nextFixedStep();
    body.movePosition(body.position() + kDestroyNudge * glm::vec3(0.0f, 0.0f, -1.0f));
    body.addForceAtPosition(kDestroyImpulse,
                            transform().position() + scene().random().insideUnitSphere(),
                            engine::ForceMode::Impulse);
    // Once shrunk, it never grows back, though it fall back over the board.
    float scale = kRestingScale;
    for (float elapsed = 0.0f; elapsed < kVanishTime; elapsed += scene().time().deltaTime) {
        scale = std::min(scale, VanishingScale(half, elapsed / kVanishTime));
        transform().setLocalScale(glm::vec3(scale));
        co_await engine::nextFrame();
    }
    scene().destroy(object());
}

float Number::VanishingScale(const glm::vec2& boardHalf, float progress) const {
    // Half a cell from the edge, where a resting tile of the outer row lies, it is still whole;
    // a tenth of a cell from it, what it may fly in a frame before the next look, it is gone.
    const glm::vec2 room = boardHalf - glm::abs(glm::vec2(transform().position()));
    const float nearEdge = (std::min(room.x, room.y) - 0.1f) / 0.4f;
    return kRestingScale * std::clamp(std::min(1.0f - progress, nearEdge), 0.0f, 1.0f);
}

void Number::SetTextTransparent(float value, float duration) {
    startRoutine(FadeRoutine(value, duration));
}

engine::Routine Number::FadeRoutine(float value, float duration) {
    float elapsed = 0.0f;
    const float start = numberText->color().a;
    while (elapsed < duration) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Read afresh each frame and changed only in alpha, so a recolouring during the fade
        // survives. From 1 to 0 over 0.5 s, 0.125 s in gives t = 0.25 and alpha 0.75.
        glm::vec4 color = numberText->color();
        color.a = start + (value - start) * t;
        numberText->setColor(color);
        elapsed += scene().time().deltaTime;
        co_await engine::nextFrame();
    }
    // The loop ends without writing t = 1, so the exact target is set here. A duration of zero or
    // less skips the loop, and its division, and lands here directly.
    glm::vec4 color = numberText->color();
    color.a = value;
    numberText->setColor(color);
}
