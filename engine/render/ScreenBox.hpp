#pragma once

#include "engine/render/RenderQueue.hpp"

#include <glm/glm.hpp>

#include <cstddef>
#include <optional>

namespace engine {

// The screen pixels that a body or a quad of a frame's draw lists can touch, as a box around
// its corners: the picture changes only inside the boxes of what changed, and a part of the
// screen is drawn with only what lies over it.
struct ScreenBox {
    glm::vec2 min{1e30f};
    glm::vec2 max{-1e30f};

    // Null when a corner lies behind the eye (the box would not bound it).
    [[nodiscard]] static std::optional<ScreenBox>
    ofMesh(const RenderView& view, const MeshShape& shape, const MeshInstance& instance);
    // world: the quad is in world space (else in screen pixels). quad is one whose four
    // vertices the batch holds.
    [[nodiscard]] static std::optional<ScreenBox>
    ofQuad(const RenderView& view, const VertexBatch& batch, std::size_t quad, bool world);

    [[nodiscard]] bool empty() const { return min.x > max.x; }
    void add(const glm::vec2& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void add(const ScreenBox& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    [[nodiscard]] float area() const { return empty() ? 0.0f : (max.x - min.x) * (max.y - min.y); }
    [[nodiscard]] bool overlaps(const ScreenBox& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y;
    }
};

} // namespace engine
