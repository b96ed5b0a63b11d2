#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace engine {

class Font;
class RenderQueue;
class Scene;

// Turns a scene into a frame's draw lists, headless: the main camera's view, every active
// renderer with its world matrix (animator offsets applied on the way down the hierarchy),
// then the overlay drawers (the UI) in the order they were added.
class SceneRenderer {
public:
    using OverlayDrawer = std::function<void(const Scene&, RenderQueue&)>;

    explicit SceneRenderer(Font* font) : m_font(font) {}

    void addOverlay(OverlayDrawer drawer) { m_overlays.push_back(std::move(drawer)); }
    // Without a camera only the overlay is drawn (over the plain backdrop).
    void build(const Scene& scene, glm::ivec2 screen, RenderQueue& out) const;

private:
    Font* m_font;
    std::vector<OverlayDrawer> m_overlays;
};

} // namespace engine
