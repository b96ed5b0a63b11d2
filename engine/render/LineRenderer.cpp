/*
 * Stores world-space points and emits them as camera-facing capsules, one per segment, all within
 * a single queue item. The object's matrix is ignored because the points are already in world
 * space.
 */
#include "engine/render/LineRenderer.hpp"

#include "engine/render/RenderQueue.hpp"

#include <cassert>

namespace engine {

void LineRenderer::setPositionCount(int count) {
    assert(count >= 0 && "LineRenderer::setPositionCount: the count cannot be negative");
    m_positions.resize(static_cast<std::size_t>(count), glm::vec3(0.0f));
}

glm::vec3 LineRenderer::position(int index) const {
    assert(index >= 0 && index < positionCount() && "LineRenderer::position: index out of range");
    return m_positions[static_cast<std::size_t>(index)];
}

void LineRenderer::setPosition(int index, const glm::vec3& world) {
    assert(index >= 0 && index < positionCount() &&
           "LineRenderer::setPosition: index out of range; set the position count first");
    m_positions[static_cast<std::size_t>(index)] = world;
}

void LineRenderer::setPositions(std::span<const glm::vec3> world) {
    m_positions.assign(world.begin(), world.end());
}

void LineRenderer::emit(RenderQueue& queue, const glm::mat4&) const {
    const glm::vec4 color = materialColor();
    if (m_positions.size() < 2 || color.a <= 0.0f || m_width <= 0.0f)
        return;
    glm::vec3 centre(0.0f);
    for (const glm::vec3& p : m_positions)
        centre += p;
    // The whole line is queued under the average of its points.
    queue.beginItem(centre / static_cast<float>(m_positions.size()), sortingOrder());
    // One capsule per segment: where capsules overlap they form the round joins, and the
    // first and last give the round caps.
    const float r = m_width * 0.5f;
    for (std::size_t i = 0; i + 1 < m_positions.size(); ++i) {
        const glm::vec3 a = m_positions[i];
        const glm::vec3 b = m_positions[i + 1];
        const glm::vec3 toEye = queue.view().cameraPosition - (a + b) * 0.5f;
        const float length = glm::length(b - a);
        // Coinciding points have no direction; the camera's right stands in, and the segment
        // becomes a round dot.
        const glm::vec3 along = length > 1e-6f ? (b - a) / length : queue.view().cameraRight;
        // Perpendicular to both the view and the segment, so the quad's width faces the camera. It
        // vanishes when the segment is seen end on, and that segment is skipped.
        glm::vec3 side = glm::cross(toEye, along);
        if (glm::length(side) < 1e-6f)
            continue;
        side = glm::normalize(side) * r;
        const glm::vec3 ext = along * r;
        // The quad reaches r past both ends to hold the caps: length 2 and width 0.5 give half
        // extents of 1.25 and 0.25.
        queue.addRoundedRect({a - ext - side, b + ext - side, b + ext + side, a - ext + side},
                             {length * 0.5f + r, r}, r, 0.0f, color);
    }
}

} // namespace engine
