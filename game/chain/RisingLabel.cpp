#include "game/chain/RisingLabel.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/tween/TweenManager.hpp"

namespace {

constexpr float kFontSize = 0.55f;
// Over the tiles' numbers among the see-through parts of the board.
constexpr int kSortingOrder = 50;

} // namespace

RisingLabel& RisingLabel::Spawn(engine::Scene& scene, glm::vec2 at, const std::string& text,
                                const glm::vec4& colour, engine::TextAlignH alignment) {
    engine::SceneObject& object = scene.createObject("RisingLabel");
    const glm::vec3 start{at, Depth};
    object.transform().setPosition(start);
    auto& mesh = object.addComponent<engine::TextMesh>();
    mesh.setText(text);
    mesh.setFontSize(kFontSize);
    mesh.setColor(colour);
    mesh.setSortingOrder(kSortingOrder);
    mesh.setAlignment(alignment);
    auto& label = object.addComponent<RisingLabel>();
    label.m_text = &mesh;
    // Quick at first, slowing down: the tweens' default easing.
    scene.tweens().moveYTo(object, start.y + Rise, Lifetime);
    // Clear for the first half of its life, then fading out, and gone at the end.
    scene.tweens()
        .tween(object, Lifetime,
               [&mesh, colour](float t) {
                   const float fade = t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
                   mesh.setColor({glm::vec3(colour), colour.a * fade});
               })
        .setEase(engine::easeLinear)
        .onComplete([&scene, &object] { scene.destroy(object); });
    return label;
}
