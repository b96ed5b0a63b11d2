#include "game/templates/NumberTemplate.hpp"

#include "game/board/Number.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderQueue.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/time/PoseSteps.hpp"

#include <cmath>
#include <numbers>

namespace {

constexpr glm::vec3 kBodySize{1.0f, 1.0f, 0.45f};
constexpr float kShakeTime = 0.35f;
// A tile that joins the chain beats once, gently, and then holds still, so a finger held on a
// chain costs no frames. The beat grows and shrinks the tile by 3 %: its outline moves at most
// about a pixel (a 58 px tile at 540 x 960), so a pose a little over a pixel apart, 7.5 a second,
// shows all of it; more poses would redraw the tile for moves under a pixel. A quarter of the
// pose grid's rate, its steps fall on the grid evenly.
constexpr float kPulseRate = static_cast<float>(engine::kPoseGridRate) / 4.0f;

engine::AnimatorController tileAnimation() {
    engine::AnimatorController controller("State");
    // The rest pose never changes: a clip of no length, so a resting tile asks for no frames.
    controller.addState(Number::kStateRest, {[](float) { return engine::Pose{}; }, 0.0f, false});
    controller.addState(Number::kStateSelected,
                        {[](float t) {
                             engine::Pose pose;
                             const float pulse =
                                 0.03f * std::sin(t * 2.0f * std::numbers::pi_v<float> * 1.5f);
                             pose.scale = glm::vec3(1.0f + pulse);
                             return pose;
                         },
                         1.0f / 1.5f, false, kPulseRate});
    // A rejected chain shakes side to side, dying out, and then rests.
    controller.addState(Number::kStateRejected,
                        {[](float t) {
                             engine::Pose pose;
                             const float fade = 1.0f - std::min(t / kShakeTime, 1.0f);
                             const float swing =
                                 std::sin(t * 2.0f * std::numbers::pi_v<float> * 9.0f);
                             pose.position.x = 0.12f * swing * fade;
                             pose.rotation.z = 6.0f * swing * fade;
                             return pose;
                         },
                         kShakeTime, false});
    return controller;
}

// Each burst gets a child object of its own, so one tile can hold several systems with different
// settings. Lifetime and radius are the same for all of them.
engine::ParticleSystem& addBurst(engine::SceneObject& root, const char* name, int count,
                                 float speed, float size) {
    auto& particles = root.createChild(name).addComponent<engine::ParticleSystem>();
    auto& settings = particles.settings();
    settings.burstCount = count;
    settings.startSpeed = speed;
    settings.startSize = size;
    settings.startLifetime = 0.5f;
    settings.shapeRadius = 0.3f;
    return particles;
}

} // namespace

void NumberTemplate::Register(engine::TemplateRegistry& templates) {
    templates.add(Name, &NumberTemplate::Build);
}

void NumberTemplate::Build(engine::SceneObject& root) {
    root.setName("Number");
    root.setLayer(Layer);
    root.transform().setLocalScale(glm::vec3(Number::kRestingScale));

    auto& number = root.addComponent<Number>();
    auto& collider = root.addComponent<engine::BoxCollider>();
    collider.size = kBodySize;
    auto& body = root.addComponent<engine::MeshRenderer>();
    body.setMesh(engine::MeshKind::RoundedBox);
    body.setSize(kBodySize);
    body.setCornerRadius(0.2f);
    root.addComponent<engine::Animator>().setController(tileAnimation());
    auto& trail = root.addComponent<engine::TrailRenderer>();
    trail.setWidth(0.35f);
    trail.setTime(0.2f);

    // The face is the side turned to the camera (-z); rim and text sit in front of it, far
    // enough for the depth buffer to tell them apart from a camera that stands ~200 units off.
    const float face = -kBodySize.z * 0.5f - 0.02f;
    auto& text = root.createChild("Text").addComponent<engine::TextMesh>();
    text.transform().setLocalPosition({0.0f, 0.0f, face - 0.02f});
    text.setColor(glm::vec4(1.0f));
    text.setFontSize(0.6f);

    engine::SceneObject& shadow = root.createChild("Shadow");
    shadow.transform().setLocalPosition({0.06f, -0.1f, kBodySize.z * 0.5f + 0.02f});
    auto& shadowSprite = shadow.addComponent<engine::SpriteRenderer>();
    shadowSprite.setShape(engine::SpriteShape::RoundedRectangle);
    shadowSprite.setSize({1.04f, 1.04f});
    shadowSprite.setCornerRadius(0.25f);
    shadowSprite.setSoftness(0.15f);
    shadowSprite.setColor({0.0f, 0.0f, 0.0f, 0.25f});
    // Under everything see-through: the chain line lies over it, and the board with its
    // shadows makes the base layer, kept in a picture while a chain is drawn over it.
    shadowSprite.setSortingOrder(engine::RenderQueue::kOverLayerOrder - 1);

    auto& outline = root.createChild("Outline").addComponent<engine::SpriteRenderer>();
    outline.transform().setLocalPosition({0.0f, 0.0f, face});
    outline.setShape(engine::SpriteShape::RoundedRectangle);
    // Selected tiles shrink a little: the rims of two neighbours do not touch.
    outline.setSize({1.12f, 1.12f});
    outline.setCornerRadius(0.28f);
    outline.setRimWidth(0.07f);
    outline.setEnabled(false);

    number.numberText = &text;
    number.shadow = &shadow;
    number.meshRenderer = &body;
    number.animator = root.getComponent<engine::Animator>();
    number.selectedParticle = &addBurst(root, "SelectedParticle", 8, 1.5f, 0.1f);
    // Its slow sparkles step with the tile's rise, in the frames of the pose grid.
    number.selectedParticle->settings().stepRate = static_cast<float>(engine::kPoseGridRate);
    number.explosionParticles = {&addBurst(root, "Explosion", 18, 4.0f, 0.16f),
                                 &addBurst(root, "Sparks", 10, 6.0f, 0.08f)};
    number.outline = &outline;
    number.trailRenderer = &trail;
}
