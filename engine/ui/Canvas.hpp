#pragma once

#include "engine/core/Component.hpp"
#include "engine/platform/Platform.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Graphic;
class Scene;

// A UI surface drawn over the scene, in screen pixels. A canvas with no canvas above it covers
// the whole screen whatever its rect transform says; a canvas inside another one is laid out
// like any rect and only brings its own sorting order. Canvases with a higher sorting order are
// in front; equal orders keep the order in which the scene lists them.
class Canvas : public Component {
public:
    static constexpr KindBits<Canvas> kKinds{ComponentKind::kCanvas};

    Canvas() : Component(kKinds) {}
    // The screen when the scene runs without a platform (tests, tools): the default window.
    static constexpr glm::ivec2 kDefaultScreenSize{540, 960};

    [[nodiscard]] int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order) { m_sortingOrder = order; }
    [[nodiscard]] bool isRootCanvas() const;

    // A root canvas with a reference screen measures in its units: the reference (given
    // portrait, turned with the screen in landscape) just fits the screen, so its short and
    // long sides are at least the reference's and the UI keeps its size on any screen shape.
    // Without one, units are pixels.
    void setReferenceResolution(const glm::vec2& portrait) { m_reference = portrait; }
    [[nodiscard]] const glm::vec2& referenceResolution() const { return m_reference; }
    // Pixels per canvas unit on the current screen (1 without a reference).
    [[nodiscard]] float scaleFactor() const;
    [[nodiscard]] static float scaleFor(glm::vec2 screen, glm::vec2 portraitReference);

    // Screen size in pixels and the safe area (the whole screen without a platform).
    [[nodiscard]] static glm::vec2 screenSize(const Scene& scene);
    [[nodiscard]] static ScreenRect safeArea(const Scene& scene);

    // The nearest canvas on the object or above it; none outside every canvas.
    [[nodiscard]] static Canvas* of(const SceneObject& object);

    // Every enabled graphic on an active object inside an enabled canvas, in drawing order:
    // canvases by sorting order, and within a canvas parents before children and earlier
    // siblings before later ones. The last one is in front.
    [[nodiscard]] static std::vector<Graphic*> graphicsBackToFront(const Scene& scene);
    // The same into `out` (cleared first), for callers that keep one list from frame to frame.
    static void graphicsBackToFront(const Scene& scene, std::vector<Graphic*>& out);

    // One thing a canvas draws: a graphic, or an object of the world placed on the canvas (see
    // WorldOnCanvas), drawn with its subtree in this place among the graphics.
    struct Item {
        Graphic* graphic = nullptr;
        const SceneObject* world = nullptr;
    };
    // Everything the canvases draw, in drawing order as above.
    static void itemsBackToFront(const Scene& scene, std::vector<Item>& out);

private:
    int m_sortingOrder = 0;
    glm::vec2 m_reference{0.0f};
};

} // namespace engine
