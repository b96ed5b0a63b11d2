/*
 * Queues world text as glyph quads, laying it out again only when the font, text, size or
 * alignment differs from the last layout.
 */
#include "engine/render/TextMesh.hpp"

#include "engine/render/Font.hpp"
#include "engine/render/RenderQueue.hpp"

namespace engine {

void TextMesh::emit(RenderQueue& queue, const glm::mat4& world) const {
    Font* font = queue.font();
    const glm::vec4 color = m_color * materialColor();
    if (!font || m_text.empty() || color.a <= 0.0f)
        return;
    TextLayoutOptions options;
    options.size = m_fontSize;
    options.alignH = m_alignment;
    // Colour and world matrix are left out of this comparison, so a text that fades or moves
    // reuses its glyphs.
    if (font != m_laidOutFont || m_text != m_laidOutText || !(options == m_laidOutOptions)) {
        m_glyphs = font->layout(m_text, options);
        m_laidOutFont = font;
        m_laidOutText = m_text;
        m_laidOutOptions = options;
    }
    queue.beginItem(glm::vec3(world[3]), sortingOrder());
    queue.addGlyphs(world, m_glyphs, color);
}

} // namespace engine
