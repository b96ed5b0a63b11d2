#pragma once

#include "engine/render/Font.hpp"
#include "engine/render/Renderer.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

// Text in the world: one or more lines on the object's origin, in the object's x-y plane,
// facing -z (towards a camera that looks along +z). Drawn in the game's bold font; the colour
// (alpha included) is multiplied by the material's main colour.
class TextMesh final : public Renderer {
public:
    [[nodiscard]] const std::string& text() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }
    [[nodiscard]] const glm::vec4& color() const { return m_color; }
    void setColor(const glm::vec4& color) { m_color = color; }
    // Height of a line in world units (before the object's scale).
    [[nodiscard]] float fontSize() const { return m_fontSize; }
    void setFontSize(float size) { m_fontSize = size; }
    // Where the lines sit on the object's origin: centred on it (the default), starting at it
    // (Left) or ending at it (Right).
    [[nodiscard]] TextAlignH alignment() const { return m_alignment; }
    void setAlignment(TextAlignH alignment) { m_alignment = alignment; }

protected:
    void emit(RenderQueue& queue, const glm::mat4& world) const override;

private:
    std::string m_text;
    glm::vec4 m_color{1.0f};
    float m_fontSize = 0.5f;
    TextAlignH m_alignment = TextAlignH::Center;
    // The last layout: texts change far less often than they are drawn.
    mutable std::vector<GlyphQuad> m_glyphs;
    mutable std::string m_laidOutText;
    mutable TextLayoutOptions m_laidOutOptions;
    mutable const Font* m_laidOutFont = nullptr;
};

} // namespace engine
