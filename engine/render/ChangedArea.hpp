#pragma once

#include "engine/render/PixelRect.hpp"
#include "engine/render/RenderQueue.hpp"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

// Where two frames' pictures can differ: the screen area of every body, quad and draw-order
// change between them, so a backend that keeps the last picture redraws only that part.
class ChangedArea {
public:
    // Null when the whole screen must be drawn again (another size, camera, light or backdrop,
    // a new font atlas, geometry behind the eye). Keeps its working lists from call to call,
    // so that a loop that asks every frame allocates nothing once they are large enough.
    [[nodiscard]] std::optional<PixelRect> between(const RenderQueue& next,
                                                   const RenderQueue& drawn);

private:
    // A quad's content key and its place in the drawn frame's drawing order.
    using Placed = std::pair<std::uint64_t, std::uint32_t>;

    void compareMeshes(const RenderQueue& next, const RenderQueue& drawn);
    void compareBatches(const VertexBatch& next, const VertexBatch& drawn, bool world);
    void addBatchMeshes(const MeshBatch& batch);
    void addMesh(const MeshShape& shape, const MeshInstance& instance);
    void addQuad(const VertexBatch& batch, std::size_t quad, bool world);
    void addWorldPoint(const glm::vec3& point);
    void addScreenPoint(const glm::vec2& point);
    [[nodiscard]] std::optional<PixelRect> rect() const;

    const RenderView* m_view = nullptr;
    glm::vec2 m_min{1e30f};
    glm::vec2 m_max{-1e30f};
    bool m_whole = false;
    std::vector<std::uint32_t> m_nextOrder;
    std::vector<std::uint32_t> m_drawnOrder;
    std::vector<Placed> m_drawnByKey;
    std::vector<bool> m_matched;
};

} // namespace engine
