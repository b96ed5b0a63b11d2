#include "engine/ui/Canvas.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Graphic.hpp"

#include <algorithm>

namespace engine {

namespace {

struct CanvasLayer {
    const Canvas* canvas;
    std::vector<Graphic*> graphics;
};

// Depth first; an object's graphics go to the canvas it is in, which is its own canvas if it
// carries one.
void collect(const SceneObject& o, std::ptrdiff_t layer, std::vector<CanvasLayer>& layers) {
    if (!o.activeSelf())
        return;
    if (const Canvas* c = o.getComponent<Canvas>(); c && c->enabled()) {
        layers.push_back({c, {}});
        layer = static_cast<std::ptrdiff_t>(layers.size()) - 1;
    }
    if (layer >= 0)
        for (Graphic* g : o.getComponents<Graphic>())
            if (g->enabled())
                layers[static_cast<std::size_t>(layer)].graphics.push_back(g);
    for (std::size_t i = 0; i < o.childCount(); ++i)
        collect(o.child(i), layer, layers);
}

} // namespace

bool Canvas::isRootCanvas() const {
    const SceneObject* parent = object().parent();
    return !parent || !of(*parent);
}

glm::vec2 Canvas::screenSize(const Scene& scene) {
    return glm::vec2(scene.platform() ? scene.platform()->screenSize() : kDefaultScreenSize);
}

ScreenRect Canvas::safeArea(const Scene& scene) {
    if (scene.platform())
        return scene.platform()->safeArea();
    const glm::vec2 size = screenSize(scene);
    return {0.0f, 0.0f, size.x, size.y};
}

Canvas* Canvas::of(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>())
            return c;
    return nullptr;
}

std::vector<Graphic*> Canvas::graphicsBackToFront(const Scene& scene) {
    std::vector<CanvasLayer> layers;
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        collect(scene.root(i), -1, layers);
    std::stable_sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) {
        return a.canvas->sortingOrder() < b.canvas->sortingOrder();
    });
    std::vector<Graphic*> out;
    for (const CanvasLayer& l : layers)
        out.insert(out.end(), l.graphics.begin(), l.graphics.end());
    return out;
}

} // namespace engine
