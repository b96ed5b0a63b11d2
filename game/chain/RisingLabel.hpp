#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Font.hpp"

#include <glm/glm.hpp>

#include <string>

namespace engine {
struct Material;
class Scene;
class SpriteRenderer;
class TextMesh;
} // namespace engine

// A short word over the board that rises from where it appears and fades out, then removes
// itself: the points of a merge step ("+2"), or what a rejected chain lacked ("needs 3"), on a
// plate in the colours of the tile it rises from. It
// moves by the scene's tweens, which keep the frame loop awake while it is on screen.
class RisingLabel : public engine::Component {
public:
    static constexpr float Lifetime = 0.8f;
    // How far it rises over its life, in world units (cells).
    static constexpr float Rise = 0.9f;
    // In front of the raised tiles and the chain line.
    static constexpr float Depth = -1.2f;

    // A new label at the world point (x, y), in front of the board: centred on the point, or
    // starting (Left) or ending (Right) there. It wears the material's colours: its text in the
    // digit colour on a plate of the tile colour, rimmed in the digit colour.
    static RisingLabel& Spawn(engine::Scene& scene, glm::vec2 at, const std::string& text,
                              const engine::Material& material,
                              engine::TextAlignH alignment = engine::TextAlignH::Center);

    [[nodiscard]] const engine::TextMesh& Text() const { return *m_text; }
    [[nodiscard]] const engine::SpriteRenderer& Plate() const { return *m_plate; }

private:
    // Text, plate and rim at this opacity.
    void Fade(float alpha);

    engine::TextMesh* m_text = nullptr;
    engine::SpriteRenderer* m_plate = nullptr;
    engine::SpriteRenderer* m_rim = nullptr;
};
