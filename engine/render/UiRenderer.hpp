#pragma once

namespace engine {

class RenderQueue;
class Scene;

// Draws the scene's canvases into the overlay: every graphic back to front (canvases by
// sorting order), faded by its canvas groups. Images are filled, optionally rounded rects;
// texts are laid out in their rects; a button's target graphic darkens while pressed and
// pales while the button cannot be used.
class UiRenderer {
public:
    void draw(const Scene& scene, RenderQueue& queue) const;
};

} // namespace engine
