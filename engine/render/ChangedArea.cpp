#include "engine/render/ChangedArea.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Smoothed edges, soft shadows and rounding reach this far past the geometry's own corners.
constexpr float kMarginPixels = 2.0f;
constexpr std::size_t kQuadVertices = 4;
constexpr std::size_t kQuadIndices = 6;

bool sameQuad(const VertexBatch& a, const VertexBatch& b, std::size_t quad) {
    const auto first = static_cast<std::ptrdiff_t>(quad * kQuadVertices);
    return std::equal(a.vertices.begin() + first, a.vertices.begin() + first + kQuadVertices,
                      b.vertices.begin() + first);
}

bool sameIndices(const VertexBatch& a, const VertexBatch& b, std::size_t group) {
    const auto first = static_cast<std::ptrdiff_t>(group * kQuadIndices);
    return std::equal(a.indices.begin() + first, a.indices.begin() + first + kQuadIndices,
                      b.indices.begin() + first);
}
} // namespace

std::optional<PixelRect> ChangedArea::between(const RenderQueue& next, const RenderQueue& drawn) {
    if (!(next.view() == drawn.view()) || next.fontVersion() != drawn.fontVersion())
        return std::nullopt;
    ChangedArea area(next.view());
    area.compareMeshes(next, drawn);
    area.compareBatches(next.world(), drawn.world(), true);
    area.compareBatches(next.overlay(), drawn.overlay(), false);
    return area.rect();
}

void ChangedArea::compareMeshes(const RenderQueue& next, const RenderQueue& drawn) {
    const auto& a = next.meshes();
    const auto& b = drawn.meshes();
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const bool both = i < a.size() && i < b.size();
        if (both && a[i].shape == b[i].shape && a[i].instances.size() == b[i].instances.size()) {
            for (std::size_t k = 0; k < a[i].instances.size(); ++k) {
                if (a[i].instances[k] == b[i].instances[k])
                    continue;
                addMesh(a[i].shape, a[i].instances[k]);
                addMesh(b[i].shape, b[i].instances[k]);
            }
            continue;
        }
        if (i < a.size())
            addBatchMeshes(a[i]);
        if (i < b.size())
            addBatchMeshes(b[i]);
    }
}

void ChangedArea::compareBatches(const VertexBatch& next, const VertexBatch& drawn, bool world) {
    for (const VertexBatch* b : {&next, &drawn})
        if (b->vertices.size() % kQuadVertices != 0 || b->indices.size() % kQuadIndices != 0) {
            m_whole = true;
            return;
        }
    // Quads that changed, came or went, wherever they are drawn...
    const std::size_t quads = std::min(next.vertices.size(), drawn.vertices.size()) / kQuadVertices;
    for (std::size_t q = 0; q < quads; ++q)
        if (!sameQuad(next, drawn, q)) {
            addQuad(next, q, world);
            addQuad(drawn, q, world);
        }
    for (const VertexBatch* b : {&next, &drawn})
        for (std::size_t q = quads; q < b->vertices.size() / kQuadVertices; ++q)
            addQuad(*b, q, world);
    // ...and quads drawn in another order, which changes what lies on top where they overlap.
    const std::size_t groups = std::min(next.indices.size(), drawn.indices.size()) / kQuadIndices;
    for (std::size_t g = 0; g < groups; ++g)
        if (!sameIndices(next, drawn, g)) {
            addQuad(next, next.indices[g * kQuadIndices] / kQuadVertices, world);
            addQuad(drawn, drawn.indices[g * kQuadIndices] / kQuadVertices, world);
        }
    for (const VertexBatch* b : {&next, &drawn})
        for (std::size_t g = groups; g < b->indices.size() / kQuadIndices; ++g)
            addQuad(*b, b->indices[g * kQuadIndices] / kQuadVertices, world);
}

void ChangedArea::addBatchMeshes(const MeshBatch& batch) {
    for (const MeshInstance& instance : batch.instances)
        addMesh(batch.shape, instance);
}

void ChangedArea::addMesh(const MeshShape& shape, const MeshInstance& instance) {
    const glm::vec3 half = shape.size * 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                             (corner & 4) ? 1.0f : -1.0f);
        addWorldPoint(glm::vec3(instance.model * glm::vec4(half * sign, 1.0f)));
    }
}

void ChangedArea::addQuad(const VertexBatch& batch, std::size_t quad, bool world) {
    if ((quad + 1) * kQuadVertices > batch.vertices.size()) {
        m_whole = true;
        return;
    }
    for (std::size_t v = quad * kQuadVertices; v < (quad + 1) * kQuadVertices; ++v) {
        const glm::vec3& p = batch.vertices[v].position;
        if (world)
            addWorldPoint(p);
        else
            addScreenPoint(glm::vec2(p));
    }
}

void ChangedArea::addWorldPoint(const glm::vec3& point) {
    const glm::vec4 clip = m_view->viewProjection * glm::vec4(point, 1.0f);
    if (clip.w <= 1e-6f) {
        m_whole = true;
        return;
    }
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    addScreenPoint((ndc * 0.5f + 0.5f) * glm::vec2(m_view->screen));
}

void ChangedArea::addScreenPoint(const glm::vec2& point) {
    m_min = glm::min(m_min, point);
    m_max = glm::max(m_max, point);
}

std::optional<PixelRect> ChangedArea::rect() const {
    if (m_whole)
        return std::nullopt;
    if (m_min.x > m_max.x)
        return PixelRect{};
    const glm::vec2 screen(m_view->screen);
    const glm::vec2 low = glm::clamp(glm::floor(m_min - kMarginPixels), glm::vec2(0.0f), screen);
    const glm::vec2 high = glm::clamp(glm::ceil(m_max + kMarginPixels), glm::vec2(0.0f), screen);
    const glm::ivec2 origin(low);
    const glm::ivec2 size = glm::ivec2(high) - origin;
    return PixelRect{origin.x, origin.y, size.x, size.y};
}

} // namespace engine
