#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/Rect.hpp"

#include <glm/glm.hpp>

#include <optional>

namespace engine {

// The placement of a UI element inside its parent rect: the parent is the nearest object above
// carrying a rect transform or a canvas, or the screen. Anchors are fractions of the parent
// rect; equal anchors pin the element to a point, different ones stretch it with the parent.
// The pivot (a fraction of the element's own rect) sits at the anchor point given by the pivot
// between the two anchors, moved by anchoredPosition. The size is the anchors' span plus
// sizeDelta. Local rotation and scale come from the object's Transform and turn about the
// pivot; the Transform's local position is not used by UI elements.
//
// All values are in canvas units: screen pixels, or the root canvas's scaled units when it has
// a reference resolution. Canvases are overlays without a camera, so screen points convert
// straight to local points.
class RectTransform : public Component {
public:
    [[nodiscard]] const glm::vec2& anchorMin() const { return m_anchorMin; }
    [[nodiscard]] const glm::vec2& anchorMax() const { return m_anchorMax; }
    [[nodiscard]] const glm::vec2& pivot() const { return m_pivot; }
    [[nodiscard]] const glm::vec2& anchoredPosition() const { return m_anchoredPosition; }
    [[nodiscard]] const glm::vec2& sizeDelta() const { return m_sizeDelta; }
    void setAnchorMin(const glm::vec2& a) { m_anchorMin = a; }
    void setAnchorMax(const glm::vec2& a) { m_anchorMax = a; }
    void setAnchors(const glm::vec2& min, const glm::vec2& max);
    void setPivot(const glm::vec2& p) { m_pivot = p; }
    void setAnchoredPosition(const glm::vec2& p) { m_anchoredPosition = p; }
    void setSizeDelta(const glm::vec2& s) { m_sizeDelta = s; }
    // Anchors at the parent's corners, no offsets: the element covers its parent exactly.
    void fillParent();

    // The element's rect in its local space, relative to the pivot.
    [[nodiscard]] Rect rect() const;
    // Local space (pivot at the origin) to screen pixels, through the parent chain.
    [[nodiscard]] glm::mat4 localToScreenMatrix() const;
    // The screen-pixel bounds of the (possibly rotated) rect.
    [[nodiscard]] Rect screenRect() const;
    [[nodiscard]] glm::vec2 localToScreenPoint(const glm::vec2& local) const;
    // The local point under a screen point; none when the element is scaled flat.
    [[nodiscard]] std::optional<glm::vec2> screenToLocalPoint(const glm::vec2& screen) const;
    [[nodiscard]] bool containsScreenPoint(const glm::vec2& screen) const;

private:
    struct Frame {
        Rect rect;
        glm::mat4 toScreen;
    };
    [[nodiscard]] Frame frame() const;
    [[nodiscard]] Frame parentFrame() const;
    [[nodiscard]] Frame screenFrame() const;
    [[nodiscard]] static std::optional<glm::vec2> localPoint(const Frame& f,
                                                             const glm::vec2& screen);

    glm::vec2 m_anchorMin{0.5f};
    glm::vec2 m_anchorMax{0.5f};
    glm::vec2 m_pivot{0.5f};
    glm::vec2 m_anchoredPosition{0.0f};
    glm::vec2 m_sizeDelta{100.0f};
};

} // namespace engine
