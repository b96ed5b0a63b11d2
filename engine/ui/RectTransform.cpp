/*
 * Computes UI layout on demand. A frame pairs a rect in local units, whose origin is the pivot,
 * with the matrix from those units to screen pixels. Each frame builds on its parent's, up to a
 * root canvas or to where no rect is found above, and there the screen serves as the frame.
 * Nothing is cached, so every query walks the chain again.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

void RectTransform::setAnchors(const glm::vec2& min, const glm::vec2& max) {
    m_anchorMin = min;
    m_anchorMax = max;
}

void RectTransform::fillParent() {
    setAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    m_anchoredPosition = glm::vec2(0.0f);
    m_sizeDelta = glm::vec2(0.0f);
}

RectTransform::Frame RectTransform::screenFrame() const {
    // A root canvas's local origin is the screen's centre, as its pivot is; its units are the
    // root canvas's scaled ones.
    const glm::vec2 size = Canvas::screenSize(scene());
    const Canvas* root = Canvas::of(object());
    // A canvas that is not a root has a parent with a canvas on or above it, so the dereference is
    // valid.
    while (root && !root->isRootCanvas())
        root = Canvas::of(*root->object().parent());
    const float s = root ? root->scaleFactor() : 1.0f;
    const glm::vec2 units = size / s;
    // A 1080 by 1920 screen at s = 2 gives a 540 by 960 rect starting at (-270, -480); local (270,
    // 480) lands on pixel (1080, 1920).
    return {Rect{-units.x * 0.5f, -units.y * 0.5f, units.x, units.y},
            glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(size * 0.5f, 0.0f)),
                       glm::vec3(s, s, 1.0f))};
}

RectTransform::Frame RectTransform::parentFrame() const {
    for (const SceneObject* p = object().parent(); p; p = p->parent()) {
        if (const RectTransform* rt = p->getComponent<RectTransform>())
            return rt->frame();
        // Tested after the rect, so a canvas that has one supplies its own frame; one without
        // stops the climb.
        if (p->getComponent<Canvas>())
            break;
    }
    return screenFrame();
}

RectTransform::Frame RectTransform::frame() const {
    if (const Canvas* c = getComponent<Canvas>(); c && c->isRootCanvas())
        return screenFrame();
    const Frame parent = parentFrame();
    const glm::vec2 anchorLow = parent.rect.min() + m_anchorMin * parent.rect.size();
    const glm::vec2 anchorHigh = parent.rect.min() + m_anchorMax * parent.rect.size();
    // With anchors 0 and 1 in a parent 200 wide, a size delta of -20 gives 180; with equal anchors
    // the size delta is the whole size.
    const glm::vec2 size = anchorHigh - anchorLow + m_sizeDelta;
    const glm::vec2 pivotInParent =
        anchorLow + (anchorHigh - anchorLow) * m_pivot + m_anchoredPosition;
    const Transform& t = transform();
    // The translation is applied last, so scale and rotation act about the pivot.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), glm::vec3(pivotInParent, 0.0f)) *
                            glm::mat4_cast(t.localRotation()) *
                            glm::scale(glm::mat4(1.0f), t.localScale());
    return {Rect{-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y},
            parent.toScreen * local};
}

Rect RectTransform::rect() const {
    return frame().rect;
}

glm::mat4 RectTransform::localToScreenMatrix() const {
    return frame().toScreen;
}

glm::vec2 RectTransform::localToScreenPoint(const glm::vec2& local) const {
    return glm::vec2(localToScreenMatrix() * glm::vec4(local, 0.0f, 1.0f));
}

Rect RectTransform::screenRect() const {
    const Frame f = frame();
    glm::vec2 low(INFINITY), high(-INFINITY);
    // All four corners are needed, since under rotation any of them can be the extreme one.
    for (const glm::vec2 corner :
         {f.rect.min(), f.rect.max(), glm::vec2(f.rect.xMin(), f.rect.yMax()),
          glm::vec2(f.rect.xMax(), f.rect.yMin())}) {
        const glm::vec2 p(f.toScreen * glm::vec4(corner, 0.0f, 1.0f));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<glm::vec2> RectTransform::localPoint(const Frame& f, const glm::vec2& screen) {
    // Screen points look straight along z, so only the x and y rows of the placement matter:
    // screen = origin + a * xAxis + b * yAxis, solved for (a, b).
    const glm::mat2 axes(glm::vec2(f.toScreen[0]), glm::vec2(f.toScreen[1]));
    // A zero scale or an edge-on rect flattens the axes and leaves no unique answer;
    // containsScreenPoint then reports a miss.
    if (std::abs(glm::determinant(axes)) < 1e-12f)
        return std::nullopt;
    return glm::inverse(axes) * (screen - glm::vec2(f.toScreen[3]));
}

std::optional<glm::vec2> RectTransform::screenToLocalPoint(const glm::vec2& screen) const {
    return localPoint(frame(), screen);
}

bool RectTransform::containsScreenPoint(const glm::vec2& screen) const {
    const Frame f = frame();
    const std::optional<glm::vec2> local = localPoint(f, screen);
    return local && f.rect.contains(*local);
}

} // namespace engine
