#pragma once

#include "engine/render/PixelRect.hpp"
#include "engine/render/RenderQueue.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The part of a frame's draw lists that can touch one screen rectangle: the bodies and the quads
// whose screen boxes reach it, each list in its own order. Drawn inside the rectangle alone, they
// give its very pixels at a fraction of the vertex work of the whole frame. Keeps its lists from
// call to call, so that cropping every frame allocates nothing once they are large enough.
class QueueCrop {
public:
    void crop(const RenderQueue& queue, const PixelRect& area);

    // The bodies of the queue's mesh batch `batch` (in the queue's order) that reach the area.
    [[nodiscard]] std::span<const MeshInstance> instances(std::size_t batch) const;
    // The index groups of the world batch's layers and of the overlay batch whose quads reach
    // the area.
    [[nodiscard]] const std::vector<std::uint32_t>& baseWorldIndices() const { return m_baseWorld; }
    [[nodiscard]] const std::vector<std::uint32_t>& overWorldIndices() const { return m_overWorld; }
    [[nodiscard]] const std::vector<std::uint32_t>& overlayIndices() const { return m_overlay; }

private:
    void cropBatch(const VertexBatch& batch, std::span<const std::uint32_t> indices, bool world,
                   std::vector<std::uint32_t>& out) const;

    const RenderView* m_view = nullptr;
    PixelRect m_area;
    std::vector<MeshInstance> m_instances;
    std::vector<std::size_t> m_batchEnds; // one past each batch's last instance in m_instances
    std::vector<std::uint32_t> m_baseWorld;
    std::vector<std::uint32_t> m_overWorld;
    std::vector<std::uint32_t> m_overlay;
};

} // namespace engine
