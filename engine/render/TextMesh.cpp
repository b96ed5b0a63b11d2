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
    const std::vector<GlyphQuad> glyphs = font->layout(m_text, options);
    queue.beginItem(glm::vec3(world[3]), sortingOrder());
    queue.addGlyphs(world, glyphs, color);
}

} // namespace engine
