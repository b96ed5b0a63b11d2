/*
 * Collects one frame's geometry into draw lists that a backend can draw and compare. A frame runs
 * from reset through the add calls to finish. World quads gather in a scratch batch, where each
 * item marks a range of indices, and finish sorts the items and copies their ranges into the world
 * batch. Overlay quads, and world quads while projecting, go straight into the overlay in call
 * order.
 */
#include "engine/render/RenderQueue.hpp"

#include "engine/render/Font.hpp"
#include "engine/render/ShapeRuns.hpp"

#include <algorithm>
#include <cassert>

namespace engine {

void RenderQueue::reset(const RenderView& view, Font* font) {
    m_view = view;
    m_font = font;
    m_layer = Layer::World;
    m_projected = false;
    // Only the instances are cleared, so a shape drawn in every frame keeps its batch, its place
    // in the list and its buffer.
    for (MeshBatch& b : m_meshes)
        b.instances.clear();
    m_items.clear();
    m_scratch.clear();
    m_world.clear();
    m_overlay.clear();
    m_baseWorldIndices = 0;
}

// Shapes match only when every field is exactly equal, so sizes 1.0 and 1.001 make two batches.
void RenderQueue::addMesh(const MeshShape& shape, const glm::mat4& model, const glm::vec4& color) {
    auto it = std::find_if(m_meshes.begin(), m_meshes.end(),
                           [&](const MeshBatch& b) { return b.shape == shape; });
    if (it == m_meshes.end()) {
        m_meshes.push_back({shape, {}});
        it = std::prev(m_meshes.end());
    }
    it->instances.push_back({model, color});
}

// An item's length is known only once the next one begins or the frame finishes. Overlay quads in
// between do not count, as they never enter the scratch batch.
void RenderQueue::closeItem() {
    if (m_items.empty())
        return;
    Item& last = m_items.back();
    last.indexCount = m_scratch.indices.size() - last.firstIndex;
}

void RenderQueue::beginProjected(float alpha) {
    m_layer = Layer::Overlay;
    m_projected = true;
    m_projectedAlpha = alpha;
}

// The layer stays Overlay, so later quads still go over the world until beginItem switches back.
void RenderQueue::endProjected() {
    m_projected = false;
}

void RenderQueue::beginItem(const glm::vec3& centre, int sortingOrder) {
    // Projected geometry is not sorted, and going on would switch the layer back to World in the
    // middle of a UI screen.
    if (m_projected)
        return;
    closeItem();
    m_layer = Layer::World;
    const float depth = glm::dot(centre - m_view.cameraPosition, m_view.cameraForward);
    m_items.push_back({depth, sortingOrder, m_scratch.indices.size(), 0});
}

void RenderQueue::addQuad(const std::array<glm::vec3, 4>& corners,
                          const std::array<glm::vec2, 4>& local, const glm::vec4& color,
                          const glm::vec4& shape, ShapeMode mode, float rim) {
    assert((m_layer == Layer::Overlay || !m_items.empty()) &&
           "RenderQueue::addQuad: call beginItem before adding world geometry");
    VertexBatch& b = target();
    // Every quad adds four vertices, so the second one starts at 4 and gets indices 4, 5, 6, 4, 6,
    // 7. QueueCrop relies on this when it divides an index by four to find its quad.
    const auto base = static_cast<std::uint32_t>(b.vertices.size());
    const glm::vec2 style{static_cast<float>(mode), rim};
    if (m_projected) {
        const glm::vec4 faded{glm::vec3(color), color.a * m_projectedAlpha};
        for (int i = 0; i < 4; ++i)
            b.vertices.push_back({toScreen(corners[i]), local[i], faded, shape, style});
    } else {
        for (int i = 0; i < 4; ++i)
            b.vertices.push_back({corners[i], local[i], color, shape, style});
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        b.indices.push_back(base + i);
}

glm::vec3 RenderQueue::toScreen(const glm::vec3& world) const {
    const glm::vec4 clip = m_view.viewProjection * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / (clip.w != 0.0f ? clip.w : 1.0f);
    return {(ndc + 1.0f) * 0.5f * glm::vec2(m_view.screen), 0.0f};
}

void RenderQueue::addRoundedRect(const std::array<glm::vec3, 4>& corners, const glm::vec2& half,
                                 float radius, float softness, const glm::vec4& color, float rim) {
    // The quad reaches past the shape by the soft edge so the fade is not cut off.
    const glm::vec2 reach = half + softness * 0.5f;
    // Half size 10 by 5 with softness 4 reaches 12 by 7, so the corners move out by 1.2 and 1.4.
    // The lower bound avoids dividing by zero for a flat shape.
    const glm::vec2 k = reach / glm::max(half, glm::vec2(1e-6f));
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    std::array<glm::vec3, 4> grown;
    const glm::vec3 ax = (corners[1] - corners[0]) * 0.5f;
    const glm::vec3 ay = (corners[3] - corners[0]) * 0.5f;
    const glm::vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::array<glm::vec2, 4> local;
    for (int i = 0; i < 4; ++i) {
        grown[i] = centre + ax * signs[i].x * k.x + ay * signs[i].y * k.y;
        local[i] = signs[i] * reach;
    }
    // A radius of 8 on a half size of 10 by 5 becomes 5, which gives fully round ends.
    const float r = std::min({radius, half.x, half.y});
    addQuad(grown, local, color, {half, r, softness}, ShapeMode::RoundedRect, rim);
}

void RenderQueue::addGlyphs(const glm::mat4& toTarget, std::span<const GlyphQuad> glyphs,
                            const glm::vec4& color) {
    for (const GlyphQuad& g : glyphs) {
        const glm::vec2 p[4] = {g.min, {g.max.x, g.min.y}, g.max, {g.min.x, g.max.y}};
        std::array<glm::vec3, 4> corners;
        for (int i = 0; i < 4; ++i)
            corners[i] = glm::vec3(toTarget * glm::vec4(p[i], 0.0f, 1.0f));
        // The bottom corners take uvMax.y, since v runs against the layout's y.
        addQuad(
            corners,
            {glm::vec2{g.uvMin.x, g.uvMax.y}, g.uvMax, glm::vec2{g.uvMax.x, g.uvMin.y}, g.uvMin},
            color, glm::vec4(0.0f), ShapeMode::Glyph);
    }
}

void RenderQueue::finish() {
    closeItem();
    // Items at the same order and depth keep the order they came in; a plain sort on that
    // tie-break needs no buffer, where a stable sort would allocate one every frame.
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth)
            return a.depth > b.depth;
        return a.firstIndex < b.firstIndex;
    });
    m_world.clear();
    m_baseWorldIndices = 0;
    // Sorting reorders only indices, so the vertices can be swapped over without copying. A second
    // finish without a reset would swap in an empty list and leave the indices pointing at
    // nothing.
    m_world.vertices.swap(m_scratch.vertices);
    m_world.indices.reserve(m_scratch.indices.size());
    for (const Item& item : m_items) {
        // Orders ascend after the sort, so the base items (-2 and below) form a prefix and one
        // count splits the layers.
        if (item.sortingOrder < kOverLayerOrder)
            m_baseWorldIndices += item.indexCount;
        m_world.indices.insert(m_world.indices.end(),
                               m_scratch.indices.begin() +
                                   static_cast<std::ptrdiff_t>(item.firstIndex),
                               m_scratch.indices.begin() +
                                   static_cast<std::ptrdiff_t>(item.firstIndex + item.indexCount));
    }
    // Shapes with no body this frame would otherwise count as draw calls and make equal pictures
    // compare unequal.
    std::erase_if(m_meshes, [](const MeshBatch& b) { return b.instances.empty(); });
    m_fontVersion = m_font ? m_font->atlasVersion() : 0;
}

std::span<const std::uint32_t> RenderQueue::baseWorldIndices() const {
    return std::span(m_world.indices).first(m_baseWorldIndices);
}

std::span<const std::uint32_t> RenderQueue::overWorldIndices() const {
    return std::span(m_world.indices).subspan(m_baseWorldIndices);
}

int RenderQueue::drawCallCount() const {
    // The backdrop, one instanced call per body shape, and in each layer of the world batch and
    // in the overlay one call for each run of quads of one shape mode.
    return 1 + static_cast<int>(m_meshes.size()) +
           shapeRunCount(m_world.vertices, baseWorldIndices()) +
           shapeRunCount(m_world.vertices, overWorldIndices()) +
           shapeRunCount(m_overlay.vertices, m_overlay.indices);
}

// Meaningful only between finished queues; the items and the scratch batch are working storage and
// are left out.
bool RenderQueue::operator==(const RenderQueue& other) const {
    return m_view == other.m_view && m_fontVersion == other.m_fontVersion &&
           m_meshes == other.m_meshes && m_world == other.m_world &&
           m_baseWorldIndices == other.m_baseWorldIndices && m_overlay == other.m_overlay;
}

} // namespace engine
