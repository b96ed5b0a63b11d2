#include "game/chain/RisingLabel.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/TextMesh.hpp"

#include <algorithm>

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
    label.m_start = start;
    label.m_colour = colour;
    return label;
}

void RisingLabel::onUpdate() {
    m_age += scene().time().deltaTime;
    const float t = std::min(m_age / Lifetime, 1.0f);
    // Quick at first, slowing down; it stays clear for the first half, then fades.
    const float rise = 1.0f - (1.0f - t) * (1.0f - t);
    transform().setPosition(m_start + glm::vec3(0.0f, Rise * rise, 0.0f));
    const float fade = t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
    m_text->setColor({glm::vec3(m_colour), m_colour.a * fade});
    if (t >= 1.0f)
        scene().destroy(object());
}
