#pragma once

#include "engine/render/PixelRect.hpp"
#include "engine/render/RenderQueue.hpp"

#include <glm/glm.hpp>

#include <cstddef>
#include <optional>

namespace engine {

// Where two frames' pictures can differ: the screen area of every body, quad and draw-order
// change between them, so a backend that keeps the last picture redraws only that part.
class ChangedArea {
public:
    // Null when the whole screen must be drawn again (another size, camera, light or backdrop,
    // a new font atlas, geometry behind the eye).
    [[nodiscard]] static std::optional<PixelRect> between(const RenderQueue& next,
                                                          const RenderQueue& drawn);

private:
    explicit ChangedArea(const RenderView& view) : m_view(&view) {}

    void compareMeshes(const RenderQueue& next, const RenderQueue& drawn);
    void compareBatches(const VertexBatch& next, const VertexBatch& drawn, bool world);
    void addBatchMeshes(const MeshBatch& batch);
    void addMesh(const MeshShape& shape, const MeshInstance& instance);
    void addQuad(const VertexBatch& batch, std::size_t quad, bool world);
    void addWorldPoint(const glm::vec3& point);
    void addScreenPoint(const glm::vec2& point);
    [[nodiscard]] std::optional<PixelRect> rect() const;

    const RenderView* m_view;
    glm::vec2 m_min{1e30f};
    glm::vec2 m_max{-1e30f};
    bool m_whole = false;
};

} // namespace engine
