#include "game/templates/FigureTemplate.hpp"

#include "game/screens/ScreenFigure.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/WorldOnCanvas.hpp"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr glm::vec4 kSkin{1.0f, 0.85f, 0.74f, 1.0f};
constexpr glm::vec4 kHair{0.45f, 0.27f, 0.22f, 1.0f};
constexpr glm::vec4 kDress{0.96f, 0.46f, 0.56f, 1.0f};
constexpr glm::vec4 kSkirt{0.88f, 0.36f, 0.48f, 1.0f};
constexpr glm::vec4 kLegs{0.30f, 0.25f, 0.42f, 1.0f};
constexpr glm::vec4 kFace{0.23f, 0.19f, 0.32f, 1.0f};
// The alpha of 0.55 lets the skin of the head, drawn earlier, show through the cheeks.
constexpr glm::vec4 kBlush{1.0f, 0.55f, 0.6f, 0.55f};
constexpr glm::vec4 kStar{1.0f, 0.80f, 0.25f, 1.0f};

// One flat part of the figure, in units of the figure's height with the feet at the origin.
// Later parts are drawn over earlier ones.
struct Part {
    const char* name;
    engine::SpriteShape shape;
    glm::vec2 centre;
    glm::vec2 size;
    glm::vec4 colour;
    // Degrees, counterclockwise. The left arm's 35 swings its upper end from its centre (-0.21,
    // 0.62) to about (-0.30, 0.74), where the left hand sits.
    float angle = 0.0f;
};

// The order matters: the hair comes before the smaller head and so shows as a rim around it, while
// the fringe and the face come after. The legs reach down to y = 0, which puts the feet at the
// root's origin.
constexpr Part kParts[] = {
    {"Bun", engine::SpriteShape::Circle, {0.0f, 0.98f}, {0.17f, 0.17f}, kHair},
    {"Hair", engine::SpriteShape::Circle, {0.0f, 0.79f}, {0.39f, 0.39f}, kHair},
    {"LeftLeg", engine::SpriteShape::RoundedRectangle, {-0.07f, 0.12f}, {0.09f, 0.24f}, kLegs},
    {"RightLeg", engine::SpriteShape::RoundedRectangle, {0.07f, 0.12f}, {0.09f, 0.24f}, kLegs},
    {"LeftArm",
     engine::SpriteShape::RoundedRectangle,
     {-0.21f, 0.62f},
     {0.08f, 0.30f},
     kSkin,
     35.0f},
    {"RightArm",
     engine::SpriteShape::RoundedRectangle,
     {0.21f, 0.62f},
     {0.08f, 0.30f},
     kSkin,
     -35.0f},
    {"LeftHand", engine::SpriteShape::Circle, {-0.30f, 0.75f}, {0.10f, 0.10f}, kSkin},
    {"RightHand", engine::SpriteShape::Circle, {0.30f, 0.75f}, {0.10f, 0.10f}, kSkin},
    {"Dress", engine::SpriteShape::RoundedRectangle, {0.0f, 0.43f}, {0.30f, 0.30f}, kDress},
    {"Skirt", engine::SpriteShape::RoundedRectangle, {0.0f, 0.30f}, {0.44f, 0.16f}, kSkirt},
    {"Head", engine::SpriteShape::Circle, {0.0f, 0.74f}, {0.32f, 0.32f}, kSkin},
    {"Fringe", engine::SpriteShape::RoundedRectangle, {0.0f, 0.87f}, {0.30f, 0.09f}, kHair},
    {"LeftEye", engine::SpriteShape::Circle, {-0.065f, 0.75f}, {0.04f, 0.05f}, kFace},
    {"RightEye", engine::SpriteShape::Circle, {0.065f, 0.75f}, {0.04f, 0.05f}, kFace},
    {"LeftCheek", engine::SpriteShape::Circle, {-0.105f, 0.69f}, {0.06f, 0.05f}, kBlush},
    {"RightCheek", engine::SpriteShape::Circle, {0.105f, 0.69f}, {0.06f, 0.05f}, kBlush},
    {"Mouth", engine::SpriteShape::RoundedRectangle, {0.0f, 0.665f}, {0.07f, 0.025f}, kFace},
};

// Sparkles around the head: they belong to the figure, so every screen shows them, but they
// stay still while the body moves.
constexpr glm::vec3 kSparkles[] = {
    {-0.42f, 0.95f, 0.24f}, {0.44f, 1.02f, 0.18f}, {0.36f, 0.55f, 0.14f}};

// The order serves both as sorting order and as depth step, so it has to grow from part to part.
// The sprite is returned for settings that only some parts need, such as a glyph.
engine::SpriteRenderer& addPart(engine::SceneObject& root, const Part& part, int order) {
    engine::SceneObject& object = root.createChild(part.name);
    // Each part a hair nearer than the one before, so the drawing order holds by depth too.
    object.transform().setLocalPosition({part.centre, -0.001f * static_cast<float>(order)});
    object.transform().setLocalRotation(engine::eulerToQuat({0.0f, 0.0f, part.angle}));
    auto& sprite = object.addComponent<engine::SpriteRenderer>();
    sprite.setShape(part.shape);
    sprite.setSize(part.size);
    // Half the shorter side rounds the ends fully: a leg of 0.09 by 0.24 gets a radius of 0.045.
    sprite.setCornerRadius(std::min(part.size.x, part.size.y) * 0.5f);
    sprite.setColor(part.colour);
    sprite.setSortingOrder(order);
    return sprite;
}

// Two quick hops with a squash on landing and a happy sway, over and over.
engine::Pose cheer(float t) {
    constexpr float Hop = 0.45f;
    const float phase = std::fmod(t, Hop) / Hop;
    // Half a sine wave per hop: 0 on the ground, 1 at mid-hop.
    const float lift = std::sin(phase * glm::pi<float>());
    // On the ground the height drops to 0.88 and, by the line that sets the scale, the width grows
    // to 1.12; at mid-hop both are 1. Squaring keeps the squash close to the landing.
    const float squash = 1.0f - 0.12f * (1.0f - lift) * (1.0f - lift);
    engine::Pose pose;
    pose.position.y = 0.07f * lift;
    pose.scale = {2.0f - squash, squash, 1.0f};
    // One sway spans two hops, leaning 6 degrees one way at the top of the first and 6 the other
    // way at the top of the second.
    pose.rotation.z = 6.0f * std::sin(t * glm::two_pi<float>() / (2.0f * Hop));
    return pose;
}

// Poses per second of the quicker hops.
constexpr float kHopRate = 30.0f;

// A slow greeting sway for the tutorial: a tilt to either side, about the feet.
constexpr float kSwayDegrees = 5.0f;
constexpr float kSwaySeconds = 1.6f;

engine::Pose wave(float t) {
    engine::Pose pose;
    pose.rotation.z = kSwayDegrees * std::sin(t * glm::two_pi<float>() / kSwaySeconds);
    return pose;
}

} // namespace

std::vector<float> FigureTemplate::SwaySteps(float pixels) {
    // The top of the bun, the point farthest from the feet, travels this far to either side.
    const float reach = glm::radians(kSwayDegrees) * BodyTop * pixels;
    // A figure taller than any screen would still get no more than a few hundred steps.
    constexpr float MaxTilts = 64.0f;
    const int tilts =
        static_cast<int>(std::clamp(std::ceil(reach / SwayStepPixels), 1.0f, MaxTilts));
    // The times in one round where the tilt passes tilt / tilts of its way to a side: up to
    // one side, back, down to the other and back.
    std::vector<float> times;
    times.reserve(4 * static_cast<std::size_t>(tilts));
    const float secondsPerRadian = kSwaySeconds / glm::two_pi<float>();
    const auto at = [&](float phase) { times.push_back(phase * secondsPerRadian); };
    const auto arc = [&](int tilt) {
        return std::asin(static_cast<float>(tilt) / static_cast<float>(tilts));
    };
    for (int tilt = 0; tilt < tilts; ++tilt)
        at(arc(tilt));
    for (int tilt = tilts; tilt > 0; --tilt)
        at(glm::pi<float>() - arc(tilt));
    for (int tilt = 0; tilt < tilts; ++tilt)
        at(glm::pi<float>() + arc(tilt));
    for (int tilt = tilts; tilt > 0; --tilt)
        at(glm::two_pi<float>() - arc(tilt));
    return times;
}

engine::Animator& FigureTemplate::Build(engine::SceneObject& root, float height, float pixels) {
    root.transform().setLocalScale(glm::vec3(height));
    // The body takes the poses; the sparkles around it stay where they are.
    engine::SceneObject& body = root.createChild("Body");
    int order = 0;
    for (const Part& part : kParts)
        addPart(body, part, ++order);
    for (const glm::vec3& sparkle : kSparkles) {
        Part star{"Sparkle",
                  engine::SpriteShape::Glyph,
                  glm::vec2(sparkle),
                  {sparkle.z, sparkle.z},
                  kStar};
        addPart(root, star, ++order).setGlyph(U'\u2605');
    }

    engine::AnimatorController controller("State");
    // A still pose: a clip of no length asks for no frames.
    controller.addState(ScreenFigure::IdleState,
                        {[](float) { return engine::Pose{}; }, 0.0f, false});
    controller.addState(ScreenFigure::WaveState,
                        {wave, kSwaySeconds, true, 0.0f, SwaySteps(pixels)});
    controller.addState(ScreenFigure::CheerState, {cheer, 0.9f, true, kHopRate});
    auto& animator = body.addComponent<engine::Animator>();
    animator.setController(std::move(controller));
    return animator;
}

engine::Animator& FigureTemplate::BuildOnScreen(engine::SceneObject& screenRoot,
                                                const std::string& name, float pixels) {
    engine::SceneObject& figure = screenRoot.createChild(name);
    engine::Animator& animator = Build(figure, ScreenFigure::HeightFor(screenRoot, pixels), pixels);
    figure.addComponent<ScreenFigure>().units = pixels;
    figure.addComponent<engine::WorldOnCanvas>();
    return animator;
}
