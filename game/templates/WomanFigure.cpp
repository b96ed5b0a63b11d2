/*
 * Assembles a figure from a table of flat coloured shapes and gives it three looping poses
 * computed from sine waves. Build turns each table row into a child sprite and puts one animator
 * on their common root, so a pose moves the whole body at once. PlaceUnder is separate from
 * building: it moves a finished figure to the world point that lies behind a canvas mark, and can
 * be called again whenever the mark moves.
 */
#include "game/templates/WomanFigure.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cmath>
#include <numbers>

namespace {

// A full turn in radians, so a phase from 0 to 1 runs through one whole sine wave.
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

constexpr glm::vec4 kSkin{0.96f, 0.78f, 0.64f, 1.0f};
constexpr glm::vec4 kHair{0.30f, 0.18f, 0.16f, 1.0f};
constexpr glm::vec4 kDress{0.18f, 0.55f, 0.56f, 1.0f};
constexpr glm::vec4 kCollar{1.0f, 1.0f, 1.0f, 0.9f};
constexpr glm::vec4 kDark{0.16f, 0.14f, 0.18f, 1.0f};
// The low alpha lets the face show through, which works only while the cheeks come after the head
// in the table.
constexpr glm::vec4 kCheek{0.95f, 0.45f, 0.50f, 0.45f};
constexpr glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.18f};

// Back to front: every part is drawn after the one before it.
constexpr int kFirstSortingOrder = 110;

// One row of the figure's table. Position is the part's centre relative to the figure's root. A
// corner of half the narrow side rounds an end fully, as on the legs: 0.14 wide with a corner of
// 0.07.
struct Shape {
    const char* name;
    engine::SpriteShape shape;
    glm::vec2 position;
    glm::vec2 size;
    glm::vec4 color;
    float corner = 0.0f;
    float softness = 0.0f;
    float angle = 0.0f; // degrees about z, turning +x toward +y
};

// The figure faces the player; x to its left hand side on screen is -x. Units: a tile is 1.
const Shape kShapes[] = {
    {"Shadow", engine::SpriteShape::Circle, {0.0f, -1.02f}, {0.9f, 0.16f}, kShadow, 0, 0.08f},
    {"HairBack", engine::SpriteShape::RoundedRectangle, {0.0f, 0.38f}, {0.78f, 0.86f}, kHair,
     0.36f},
    {"LegLeft", engine::SpriteShape::RoundedRectangle, {-0.13f, -0.78f}, {0.14f, 0.42f}, kDark,
     0.07f},
    {"LegRight", engine::SpriteShape::RoundedRectangle, {0.13f, -0.78f}, {0.14f, 0.42f}, kDark,
     0.07f},
    {"ArmLeft", engine::SpriteShape::RoundedRectangle, {-0.38f, -0.2f}, {0.14f, 0.52f}, kSkin,
     0.07f, 0, -12.0f},
    // The raised hand shows towards the text beside the figure.
    {"ArmRight", engine::SpriteShape::RoundedRectangle, {0.42f, 0.08f}, {0.14f, 0.56f}, kSkin,
     0.07f, 0, -40.0f},
    {"HandRight", engine::SpriteShape::Circle, {0.6f, 0.3f}, {0.17f, 0.17f}, kSkin},
    {"Dress", engine::SpriteShape::RoundedRectangle, {0.0f, -0.3f}, {0.72f, 0.78f}, kDress,
     0.26f},
    {"Collar", engine::SpriteShape::Circle, {0.0f, 0.07f}, {0.3f, 0.14f}, kCollar},
    {"Neck", engine::SpriteShape::RoundedRectangle, {0.0f, 0.12f}, {0.14f, 0.14f}, kSkin, 0.05f},
    {"Head", engine::SpriteShape::Circle, {0.0f, 0.42f}, {0.56f, 0.58f}, kSkin},
    {"Fringe", engine::SpriteShape::RoundedRectangle, {0.03f, 0.64f}, {0.58f, 0.2f}, kHair,
     0.1f, 0, 8.0f},
    {"EyeLeft", engine::SpriteShape::Circle, {-0.1f, 0.44f}, {0.07f, 0.08f}, kDark},
    {"EyeRight", engine::SpriteShape::Circle, {0.1f, 0.44f}, {0.07f, 0.08f}, kDark},
    {"CheekLeft", engine::SpriteShape::Circle, {-0.17f, 0.34f}, {0.11f, 0.08f}, kCheek, 0, 0.03f},
    {"CheekRight", engine::SpriteShape::Circle, {0.17f, 0.34f}, {0.11f, 0.08f}, kCheek, 0, 0.03f},
    {"Mouth", engine::SpriteShape::RoundedRectangle, {0.0f, 0.3f}, {0.14f, 0.04f}, kDark, 0.02f},
};

// Wraps a pose function into an endless clip. The running time is reduced to a phase from 0 up to
// but not including 1: at 7 seconds with a period of 3, the remainder 1 gives a phase of one
// third. The period must not be zero. Both values are captured by copy because the clip outlives
// this call.
engine::AnimationClip Looping(float period, engine::Pose (*pose)(float phase)) {
    return {[period, pose](float t) { return pose(std::fmod(t, period) / period); }, period, true};
}

engine::AnimatorController FigureAnimation() {
    engine::AnimatorController controller("State");
    // A change of state is blended over a quarter of a second, so the body does not snap between
    // poses.
    controller.setBlendTime(0.25f);
    controller.addState(WomanFigure::StateIdle, Looping(3.0f, [](float phase) {
                            engine::Pose pose;
                            // Breathing: the height swings between 0.985 and 1.015 of its normal
                            // value.
                            pose.scale.y = 1.0f + 0.015f * std::sin(phase * kTau);
                            return pose;
                        }));
    controller.addState(WomanFigure::StateTutorial, Looping(2.4f, [](float phase) {
                            engine::Pose pose;
                            pose.rotation.z = 3.0f * std::sin(phase * kTau);
                            // The absolute value gives two small rises for each sway, at phases
                            // 0.25 and 0.75, and keeps the figure from sinking below its resting
                            // height.
                            pose.position.y = 0.03f * std::abs(std::sin(phase * kTau));
                            return pose;
                        }));
    controller.addState(WomanFigure::StateCheer, Looping(0.6f, [](float phase) {
                            engine::Pose pose;
                            // Half a sine wave makes one hop per cycle: 0 at the start, 0.22 at
                            // phase 0.5 and back to 0 at the end, so the loop joins without a
                            // jump.
                            pose.position.y = 0.22f * std::sin(phase * 0.5f * kTau);
                            pose.scale = glm::vec3(1.0f + 0.04f * std::sin(phase * kTau));
                            return pose;
                        }));
    return controller;
}

} // namespace

WomanFigure::Parts WomanFigure::Build(engine::SceneObject& parent) {
    engine::SceneObject& root = parent.createChild("Woman");
    int order = kFirstSortingOrder;
    for (const Shape& s : kShapes) {
        engine::SceneObject& part = root.createChild(s.name);
        part.transform().setLocalPosition({s.position, 0.0f});
        part.transform().setLocalEulerAngles({0.0f, 0.0f, s.angle});
        auto& sprite = part.addComponent<engine::SpriteRenderer>();
        sprite.setShape(s.shape);
        sprite.setSize(s.size);
        sprite.setColor(s.color);
        sprite.setCornerRadius(s.corner);
        sprite.setSoftness(s.softness);
        // The parts share one depth, so this order alone layers them: the shadow gets 110 and the
        // mouth, the last of 17 rows, gets 126.
        sprite.setSortingOrder(order++);
    }
    auto& animator = root.addComponent<engine::Animator>();
    animator.setController(FigureAnimation());
    return {&root, &animator};
}

// The figure's root lands on the mark, not its soles, which lie about one unit lower at scale 1.
void WomanFigure::PlaceUnder(engine::SceneObject& figure, const engine::RectTransform& mark) {
    const engine::Camera* camera = engine::Camera::main(figure.scene());
    if (!camera)
        return;
    const glm::vec2 point = mark.screenRect().center();
    // The distance is measured along z from the camera, so it suits a camera looking toward +z:
    // from z -20 to the figure's depth of -10 it is 10.
    const float distance = Depth - camera->transform().position().z;
    const glm::vec3 world = camera->screenToWorldPoint({point, distance});
    // Sets the world position, so the place of the parent does not shift the figure; z is written
    // as Depth itself to keep it exact.
    figure.transform().setPosition({world.x, world.y, Depth});
}
