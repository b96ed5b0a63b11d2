#pragma once

#include "engine/render/Font.hpp"
#include "engine/ui/Canvas.hpp"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Graphic;
class RenderQueue;
class RectTransform;
class Scene;
class SceneRenderer;
class Text;

// Draws the scene's canvases into the overlay: every graphic back to front (canvases by
// sorting order), faded by its canvas groups. Images are filled, optionally rounded rects;
// texts are laid out in their rects; a button's target graphic darkens while pressed and
// pales while the button cannot be used.
class UiRenderer {
public:
    // World objects placed on a canvas (a screen's figure) are drawn by `world`, in their place
    // among the canvas's graphics and faded with them; without one they are not drawn.
    explicit UiRenderer(const SceneRenderer* world = nullptr) : m_world(world) {}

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
    mutable std::vector<Canvas::Item> m_drawOrder;
    const SceneRenderer* m_world;
};

} // namespace engine
