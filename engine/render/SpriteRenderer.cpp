/*
 * Turns one sprite into a single queue item: either a glyph laid out by the queue's font, or a
 * quad whose shape is set by a corner radius. The sprite's colour and its material's are
 * multiplied first, and a sprite with no alpha left adds nothing.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/render/Font.hpp"
#include "engine/render/RenderQueue.hpp"

namespace engine {

void SpriteRenderer::setGlyph(char32_t codepoint) {
    m_glyph = codepoint;
    m_shape = SpriteShape::Glyph;
}

void SpriteRenderer::emit(RenderQueue& queue, const glm::mat4& world) const {
    const glm::vec4 color = m_color * materialColor();
    if (color.a <= 0.0f)
        return;
    if (m_shape == SpriteShape::Glyph) {
        Font* font = queue.font();
        if (!font)
            return;
        TextLayoutOptions options;
        options.size = m_size.y;
        options.tight = m_tightGlyph;
        // The view covers just the one code point held in m_glyph, so no string is built.
        const std::vector<GlyphQuad> glyphs =
            font->layout(std::u32string_view(&m_glyph, 1), options);
        queue.beginItem(glm::vec3(world[3]), sortingOrder());
        queue.addGlyphs(world, glyphs, color);
        return;
    }
    const glm::vec2 half = m_size * 0.5f;
    std::array<glm::vec3, 4> corners;
    const glm::vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i)
        corners[i] = glm::vec3(world * glm::vec4(signs[i] * half, 0.0f, 1.0f));
    // A plain rectangle keeps radius 0. A circle takes half its shorter side: a size of 2 by 1
    // gives 0.5, so it comes out as a pill, not an ellipse.
    float radius = 0.0f;
    if (m_shape == SpriteShape::RoundedRectangle)
        radius = m_cornerRadius;
    else if (m_shape == SpriteShape::Circle)
        radius = std::min(half.x, half.y);
    queue.beginItem(glm::vec3(world[3]), sortingOrder());
    queue.addRoundedRect(corners, half, radius, m_softness, color, m_rimWidth);
}

} // namespace engine
