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
    // The index groups of the world and overlay batches whose quads reach the area.
    [[nodiscard]] const std::vector<std::uint32_t>& worldIndices() const { return m_world; }
    [[nodiscard]] const std::vector<std::uint32_t>& overlayIndices() const { return m_overlay; }

private:
    void cropBatch(const VertexBatch& batch, bool world, std::vector<std::uint32_t>& out) const;

    const RenderView* m_view = nullptr;
    PixelRect m_area;
    std::vector<MeshInstance> m_instances;
    std::vector<std::size_t> m_batchEnds; // one past each batch's last instance in m_instances
    std::vector<std::uint32_t> m_world;
    std::vector<std::uint32_t> m_overlay;
};

} // namespace engine
