#include "engine/render/ChangedArea.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {

namespace {
// Smoothed edges, soft shadows and rounding reach this far past the geometry's own corners.
constexpr float kMarginPixels = 2.0f;
constexpr std::size_t kQuadVertices = 4;
constexpr std::size_t kQuadIndices = 6;

bool sameQuad(const VertexBatch& a, std::size_t qa, const VertexBatch& b, std::size_t qb) {
    const auto first = a.vertices.begin() + static_cast<std::ptrdiff_t>(qa * kQuadVertices);
    return std::equal(first, first + kQuadVertices,
                      b.vertices.begin() + static_cast<std::ptrdiff_t>(qb * kQuadVertices));
}

// A cheap key of a quad's content: equal quads have equal keys.
std::uint64_t quadKey(const VertexBatch& batch, std::size_t quad) {
    const RenderVertex& first = batch.vertices[quad * kQuadVertices];
    const RenderVertex& third = batch.vertices[quad * kQuadVertices + 2];
    std::uint64_t key = 1469598103934665603ull;
    const auto mix = [&key](float f) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        key = (key ^ bits) * 1099511628211ull;
    };
    for (int i = 0; i < 3; ++i) {
        mix(first.position[i]);
        mix(third.position[i]);
    }
    for (int i = 0; i < 4; ++i)
        mix(first.color[i]);
    mix(first.local.x);
    mix(first.local.y);
    return key;
}

// The quads in the order they are drawn (each index group names its quad by its first
// index), into order; false when a group names no whole quad.
bool drawOrder(const VertexBatch& batch, std::vector<std::uint32_t>& order) {
    order.clear();
    if (batch.vertices.size() % kQuadVertices != 0 || batch.indices.size() % kQuadIndices != 0)
        return false;
    for (std::size_t g = 0; g < batch.indices.size(); g += kQuadIndices) {
        const std::uint32_t quad = batch.indices[g] / kQuadVertices;
        if ((quad + 1) * kQuadVertices > batch.vertices.size())
            return false;
        order.push_back(quad);
    }
    return true;
}
} // namespace

std::optional<PixelRect> ChangedArea::between(const RenderQueue& next, const RenderQueue& drawn) {
    if (!(next.view() == drawn.view()) || next.fontVersion() != drawn.fontVersion())
        return std::nullopt;
    m_view = &next.view();
    m_min = glm::vec2(1e30f);
    m_max = glm::vec2(-1e30f);
    m_whole = false;
    compareMeshes(next, drawn);
    compareBatches(next.world(), drawn.world(), true);
    compareBatches(next.overlay(), drawn.overlay(), false);
    return rect();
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
    if (!drawOrder(next, m_nextOrder) || !drawOrder(drawn, m_drawnOrder)) {
        m_whole = true;
        return;
    }
    // The quads both frames draw, in the same order among themselves, leave the picture as it
    // was wherever nothing else is drawn; every other quad (changed, come, gone, or drawn out
    // of that order) is in the area. A line that gains a quad no longer moves the area over
    // every quad drawn after it.
    m_drawnByKey.clear();
    for (std::uint32_t place = 0; place < m_drawnOrder.size(); ++place)
        m_drawnByKey.emplace_back(quadKey(drawn, m_drawnOrder[place]), place);
    std::sort(m_drawnByKey.begin(), m_drawnByKey.end());
    m_matched.assign(m_drawnOrder.size(), false);
    std::uint32_t after = 0; // the places matched so far lie before this one
    for (const std::uint32_t quad : m_nextOrder) {
        const std::uint64_t key = quadKey(next, quad);
        std::optional<std::uint32_t> inOrder;
        std::optional<std::uint32_t> outOfOrder;
        for (auto it = std::lower_bound(m_drawnByKey.begin(), m_drawnByKey.end(), Placed{key, 0});
             it != m_drawnByKey.end() && it->first == key; ++it) {
            const std::uint32_t place = it->second;
            if (m_matched[place] || !sameQuad(next, quad, drawn, m_drawnOrder[place]))
                continue;
            if (place >= after) {
                inOrder = place;
                break;
            }
            outOfOrder = outOfOrder.value_or(place);
        }
        if (inOrder) {
            m_matched[*inOrder] = true;
            after = *inOrder + 1;
            continue;
        }
        addQuad(next, quad, world);
        if (outOfOrder) {
            m_matched[*outOfOrder] = true;
            addQuad(drawn, m_drawnOrder[*outOfOrder], world);
        }
    }
    for (std::uint32_t place = 0; place < m_drawnOrder.size(); ++place)
        if (!m_matched[place])
            addQuad(drawn, m_drawnOrder[place], world);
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
