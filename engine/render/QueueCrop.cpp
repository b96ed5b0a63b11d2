#include "engine/render/QueueCrop.hpp"

#include "engine/render/ScreenBox.hpp"

#include <algorithm>

namespace engine {

namespace {
constexpr std::size_t kQuadVertices = 4;
constexpr std::size_t kQuadIndices = 6;
// Rasterised pixels lie inside their geometry's box; one pixel more covers the rounding.
constexpr float kSlackPixels = 1.0f;

// Behind the eye, a box bounds nothing: such geometry is kept.
bool reaches(const std::optional<ScreenBox>& box, const PixelRect& area) {
    if (!box)
        return true;
    return box->max.x + kSlackPixels >= static_cast<float>(area.x) &&
           box->min.x - kSlackPixels <= static_cast<float>(area.x + area.width) &&
           box->max.y + kSlackPixels >= static_cast<float>(area.y) &&
           box->min.y - kSlackPixels <= static_cast<float>(area.y + area.height);
}
} // namespace

void QueueCrop::crop(const RenderQueue& queue, const PixelRect& area) {
    m_view = &queue.view();
    m_area = area;
    m_instances.clear();
    m_batchEnds.clear();
    for (const MeshBatch& batch : queue.meshes()) {
        for (const MeshInstance& instance : batch.instances)
            if (reaches(ScreenBox::ofMesh(*m_view, batch.shape, instance), area))
                m_instances.push_back(instance);
        m_batchEnds.push_back(m_instances.size());
    }
    cropBatch(queue.world(), queue.baseWorldIndices(), true, m_baseWorld);
    cropBatch(queue.world(), queue.overWorldIndices(), true, m_overWorld);
    cropBatch(queue.overlay(), queue.overlay().indices, false, m_overlay);
}

std::span<const MeshInstance> QueueCrop::instances(std::size_t batch) const {
    const std::size_t begin = batch == 0 ? 0 : m_batchEnds[batch - 1];
    return std::span(m_instances).subspan(begin, m_batchEnds[batch] - begin);
}

void QueueCrop::cropBatch(const VertexBatch& batch, std::span<const std::uint32_t> indices,
                          bool world, std::vector<std::uint32_t>& out) const {
    out.clear();
    const std::size_t groups = indices.size() / kQuadIndices;
    for (std::size_t g = 0; g < groups; ++g) {
        const auto first = indices.begin() + static_cast<std::ptrdiff_t>(g * kQuadIndices);
        const std::uint32_t quad = *first / kQuadVertices;
        // A group that names no whole quad of the batch is kept as it is.
        const bool whole = (quad + 1) * kQuadVertices <= batch.vertices.size() &&
                           std::all_of(first, first + kQuadIndices,
                                       [&](std::uint32_t i) { return i / kQuadVertices == quad; });
        if (!whole || reaches(ScreenBox::ofQuad(*m_view, batch, quad, world), m_area))
            out.insert(out.end(), first, first + kQuadIndices);
    }
    // Indices past the last whole group (none in a batch of quads) are kept too.
    out.insert(out.end(), indices.begin() + static_cast<std::ptrdiff_t>(groups * kQuadIndices),
               indices.end());
}

} // namespace engine
