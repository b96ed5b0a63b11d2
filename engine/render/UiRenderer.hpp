#pragma once

#include "engine/render/Font.hpp"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Graphic;
class RenderQueue;
class RectTransform;
class Scene;
class Text;

// Draws the scene's canvases into the overlay: every graphic back to front (canvases by
// sorting order), faded by its canvas groups. Images are filled, optionally rounded rects;
// texts are laid out in their rects; a button's target graphic darkens while pressed and
// pales while the button cannot be used.
class UiRenderer {
public:
    void draw(const Scene& scene, RenderQueue& queue) const;

private:
    // A text's last layout, by the text's unique component id: labels change far less often
    // than they are drawn.
    struct Layout {
        std::string text;
        TextLayoutOptions options;
        const Font* font = nullptr;
        std::vector<GlyphQuad> glyphs;
    };

    void drawText(const Text& text, const RectTransform& rt, const glm::vec4& color,
                  RenderQueue& queue) const;

    mutable std::unordered_map<std::uint64_t, Layout> m_layouts;
    // This frame's graphics back to front; kept so that drawing a frame allocates no list.
    mutable std::vector<Graphic*> m_drawOrder;
};

} // namespace engine
