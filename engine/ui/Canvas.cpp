#include "engine/ui/Canvas.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/WorldOnCanvas.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

namespace engine {

namespace {

// One walk's findings: the canvases in the order the scene lists them, and every graphic with
// the index of the canvas it is in, in walking order.
struct Walk {
    std::vector<const Canvas*> canvases;
    std::vector<std::pair<std::size_t, Canvas::Item>> graphics;
    std::vector<std::size_t> order; // canvas indices, back to front
};

// Depth first; an object's graphics go to the canvas it is in, which is its own canvas if it
// carries one.
void collect(const SceneObject& o, std::ptrdiff_t layer, Walk& walk) {
    if (!o.activeSelf())
        return;
    if (const Canvas* c = o.getComponent<Canvas>(); c && c->enabled()) {
        walk.canvases.push_back(c);
        layer = static_cast<std::ptrdiff_t>(walk.canvases.size()) - 1;
    }
    if (layer >= 0 && o.getComponent<WorldOnCanvas>()) {
        walk.graphics.emplace_back(static_cast<std::size_t>(layer), Canvas::Item{nullptr, &o});
        return;
    }
    if (layer >= 0)
        o.forEachComponent<Graphic>([&](Graphic& g) {
            if (g.enabled())
                walk.graphics.emplace_back(static_cast<std::size_t>(layer), Canvas::Item{&g});
        });
    for (std::size_t i = 0; i < o.childCount(); ++i)
        collect(o.child(i), layer, walk);
}

} // namespace

bool Canvas::isRootCanvas() const {
    const SceneObject* parent = object().parent();
    return !parent || !of(*parent);
}

float Canvas::scaleFor(glm::vec2 screen, glm::vec2 portraitReference) {
    if (portraitReference.x <= 0.0f || portraitReference.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f)
        return 1.0f;
    const float shortRef = std::min(portraitReference.x, portraitReference.y);
    const float longRef = std::max(portraitReference.x, portraitReference.y);
    return std::min(std::min(screen.x, screen.y) / shortRef,
                    std::max(screen.x, screen.y) / longRef);
}

float Canvas::scaleFactor() const {
    return scaleFor(screenSize(scene()), m_reference);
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
    std::vector<Graphic*> out;
    graphicsBackToFront(scene, out);
    return out;
}

void Canvas::graphicsBackToFront(const Scene& scene, std::vector<Graphic*>& out) {
    static std::vector<Item> items;
    itemsBackToFront(scene, items);
    out.clear();
    for (const Item& item : items)
        if (item.graphic)
            out.push_back(item.graphic);
}

void Canvas::itemsBackToFront(const Scene& scene, std::vector<Item>& out) {
    // Kept from call to call, so that the walk the UI makes every frame allocates nothing once
    // the lists have grown; the walk runs no outside code, so it is never in use twice at once.
    static Walk walk;
    walk.canvases.clear();
    walk.graphics.clear();
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        collect(scene.root(i), -1, walk);
    walk.order.resize(walk.canvases.size());
    std::iota(walk.order.begin(), walk.order.end(), std::size_t{0});
    std::sort(walk.order.begin(), walk.order.end(), [](std::size_t a, std::size_t b) {
        const int oa = walk.canvases[a]->sortingOrder();
        const int ob = walk.canvases[b]->sortingOrder();
        return oa != ob ? oa < ob : a < b;
    });
    out.clear();
    for (std::size_t layer : walk.order)
        for (const auto& [in, g] : walk.graphics)
            if (in == layer)
                out.push_back(g);
}

} // namespace engine
