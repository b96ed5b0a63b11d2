#pragma once

#include "engine/render/Renderer.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// A ribbon left behind by its moving object. Each point lives `time` seconds of game time;
// the ribbon narrows from `width` at the object to nothing at its oldest point and fades out
// along the way, in its material's main colour.
class TrailRenderer final : public Renderer {
public:
    [[nodiscard]] float time() const { return m_time; }
    void setTime(float seconds) { m_time = seconds; }
    [[nodiscard]] float width() const { return m_width; }
    void setWidth(float width) { m_width = width; }
    // The object must move this far before the trail takes a new point.
    [[nodiscard]] float minVertexDistance() const { return m_minVertexDistance; }
    void setMinVertexDistance(float distance) { m_minVertexDistance = distance; }
    // While false no new points are taken; the old ones still run out.
    [[nodiscard]] bool emitting() const { return m_emitting; }
    void setEmitting(bool emitting) { m_emitting = emitting; }
    // Forgets every point (a tile that jumps to a new place leaves no streak).
    void clear();
    // Keeps the ribbon inside a world x-y rectangle: no point is taken outside it, and the
    // ribbon reaches the object only while the object is inside. Unbounded until set.
    void setBounds(const glm::vec2& min, const glm::vec2& max);
    [[nodiscard]] bool inBounds(const glm::vec3& world) const;
    [[nodiscard]] int pointCount() const { return static_cast<int>(m_points.size()); }

protected:
    void onEnable() override;
    void onUpdate() override;
    void onMoving() override;
    void emit(RenderQueue& queue, const glm::mat4& world) const override;

private:
    struct Point {
        glm::vec3 position;
        double born;
    };

    std::vector<Point> m_points;
    glm::vec3 m_lastTaken{0.0f}; // where the newest point was taken, kept after it expires
    bool m_restart = true;       // the next update takes the object's place as the start
    double m_now = 0.0;
    float m_time = 0.25f;
    float m_width = 0.2f;
    float m_minVertexDistance = 0.05f;
    bool m_emitting = true;
    bool m_bounded = false;
    glm::vec2 m_boundsMin{0.0f};
    glm::vec2 m_boundsMax{0.0f};
};

} // namespace engine
