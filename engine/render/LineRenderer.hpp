#pragma once

#include "engine/render/Renderer.hpp"

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace engine {

// A thick polyline through world points with round joins and round caps, turned to face the
// camera, in its material's main colour. Hidden while disabled or with fewer than two points.
class LineRenderer final : public Renderer {
public:
    [[nodiscard]] float width() const { return m_width; }
    void setWidth(float width) { m_width = width; }

    [[nodiscard]] int positionCount() const { return static_cast<int>(m_positions.size()); }
    // New points start at the origin; surplus points are dropped.
    void setPositionCount(int count);
    [[nodiscard]] glm::vec3 position(int index) const;
    void setPosition(int index, const glm::vec3& world);
    // Replaces all points (and the count).
    void setPositions(std::span<const glm::vec3> world);
    [[nodiscard]] const std::vector<glm::vec3>& positions() const { return m_positions; }

protected:
    void emit(RenderQueue& queue, const glm::mat4& world) const override;

private:
    std::vector<glm::vec3> m_positions;
    float m_width = 0.1f;
};

} // namespace engine
