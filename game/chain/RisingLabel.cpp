#include "game/chain/RisingLabel.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/tween/TweenManager.hpp"

#include <string>

namespace {

constexpr float kFontSize = 0.55f;
// Over the tiles' numbers among the see-through parts of the board; the plate just under the
// text.
constexpr int kSortingOrder = 50;
// A bold line's width, in ems, for a plate a little wider than its text: DejaVu Sans Bold's
// digits, signs and lower-case letters are about 0.7 em wide.
constexpr float kEmsPerCharacter = 0.7f;
constexpr glm::vec2 kPlatePadding{0.35f, 0.22f};
constexpr float kRimWidth = 0.05f;

// Centred on the text, whichever side the text keeps to.
glm::vec2 plateSize(const std::string& text) {
    return glm::vec2(kFontSize * kEmsPerCharacter * static_cast<float>(text.size()), kFontSize) +
           kPlatePadding;
}

float plateOffset(float width, engine::TextAlignH alignment) {
    switch (alignment) {
    case engine::TextAlignH::Left:
        return width * 0.5f - kPlatePadding.x * 0.5f;
    case engine::TextAlignH::Right:
        return -width * 0.5f + kPlatePadding.x * 0.5f;
    default:
        return 0.0f;
    }
}

engine::SpriteRenderer& plate(engine::SceneObject& label, const char* name, glm::vec2 size, float x,
                              const glm::vec4& colour, float rim) {
    engine::SceneObject& object = label.createChild(name);
    // Just behind the text; the rim over the plate.
    object.transform().setLocalPosition({x, 0.0f, rim > 0.0f ? 0.01f : 0.02f});
    auto& sprite = object.addComponent<engine::SpriteRenderer>();
    sprite.setShape(engine::SpriteShape::RoundedRectangle);
    sprite.setSize(size);
    sprite.setCornerRadius(size.y * 0.5f);
    sprite.setRimWidth(rim);
    sprite.setColor(colour);
    sprite.setSortingOrder(kSortingOrder - 1);
    return sprite;
}

} // namespace

RisingLabel& RisingLabel::Spawn(engine::Scene& scene, glm::vec2 at, const std::string& text,
                                const engine::Material& material, engine::TextAlignH alignment) {
    engine::SceneObject& object = scene.createObject("RisingLabel");
    const glm::vec3 start{at, Depth};
    object.transform().setPosition(start);
    auto& mesh = object.addComponent<engine::TextMesh>();
    mesh.setText(text);
    mesh.setFontSize(kFontSize);
    mesh.setColor(material.textColor);
    mesh.setSortingOrder(kSortingOrder);
    mesh.setAlignment(alignment);
    auto& label = object.addComponent<RisingLabel>();
    label.m_text = &mesh;
    // On a plate of the value's tile colour with a rim of its digit colour: the words read as
    // well as the tile's digits, over any tile and the background.
    const glm::vec2 size = plateSize(text);
    const float x = plateOffset(size.x, alignment);
    label.m_plate = &plate(object, "Plate", size, x, material.color, 0.0f);
    label.m_rim = &plate(object, "Rim", size, x, material.textColor, kRimWidth);
    // Quick at first, slowing down: the tweens' default easing.
    scene.tweens().moveYTo(object, start.y + Rise, Lifetime);
    // Clear for the first half of its life, then fading out, and gone at the end.
    scene.tweens()
        .tween(object, Lifetime,
               [&label](float t) { label.Fade(t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f); })
        .setEase(engine::easeLinear)
        .onComplete([&scene, &object] { scene.destroy(object); });
    return label;
}

void RisingLabel::Fade(float alpha) {
    m_text->setColor({glm::vec3(m_text->color()), alpha});
    m_plate->setColor({glm::vec3(m_plate->color()), alpha});
    m_rim->setColor({glm::vec3(m_rim->color()), alpha});
}
