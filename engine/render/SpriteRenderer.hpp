#pragma once

#include "engine/render/Renderer.hpp"

#include <glm/glm.hpp>

namespace engine {

enum class SpriteShape { Rectangle, RoundedRectangle, Circle, Glyph };

// A flat picture in the object's x-y plane, centred on it: a coloured rectangle, rounded
// rectangle or circle with optionally soft edges (shadows, rims, dots), or one glyph of the
// game's font (the tutorial hand is U+261D). Its colour is multiplied by the material's.
class SpriteRenderer final : public Renderer {
public:
    [[nodiscard]] const glm::vec4& color() const { return m_color; }
    void setColor(const glm::vec4& color) { m_color = color; }
    // Width and height in local units; for a glyph, the height of the font's line.
    [[nodiscard]] const glm::vec2& size() const { return m_size; }
    void setSize(const glm::vec2& size) { m_size = size; }
    [[nodiscard]] SpriteShape shape() const { return m_shape; }
    void setShape(SpriteShape shape) { m_shape = shape; }
    [[nodiscard]] float cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(float radius) { m_cornerRadius = radius; }
    // Width of the edge's fade to transparent, in local units (0: a crisp edge).
    [[nodiscard]] float softness() const { return m_softness; }
    void setSoftness(float softness) { m_softness = softness; }
    // Draws only a rim of this width inside the edge; 0 fills the shape.
    [[nodiscard]] float rimWidth() const { return m_rimWidth; }
    void setRimWidth(float width) { m_rimWidth = width; }
    // Shows this glyph of the font (and switches the shape to Glyph).
    void setGlyph(char32_t codepoint);
    [[nodiscard]] char32_t glyph() const { return m_glyph; }
    // A glyph drawn large (at least 32 screen pixels an em) can be drawn on a tight quad
    // (TextLayoutOptions::tight): the same picture on fewer pixels.
    [[nodiscard]] bool tightGlyph() const { return m_tightGlyph; }
    void setTightGlyph(bool tight) { m_tightGlyph = tight; }

protected:
    void emit(RenderQueue& queue, const glm::mat4& world) const override;

private:
    glm::vec4 m_color{1.0f};
    glm::vec2 m_size{1.0f};
    SpriteShape m_shape = SpriteShape::Rectangle;
    float m_cornerRadius = 0.0f;
    float m_softness = 0.0f;
    float m_rimWidth = 0.0f;
    char32_t m_glyph = 0;
    bool m_tightGlyph = false;
};

} // namespace engine
