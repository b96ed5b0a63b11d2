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
// Two boxes are drawn as one when that draws at most this many pixels more than the two apart:
// the glyphs of a text, or a line's quads, make one rectangle, not dozens.
constexpr float kJoinSlackPixels = 64.0f * 64.0f;
constexpr std::size_t kQuadVertices = 4;
constexpr std::size_t kQuadIndices = 6;

bool sameQuad(const VertexBatch& a, std::size_t qa, const VertexBatch& b, std::size_t qb) {
    const auto first = a.vertices.begin() + static_cast<std::ptrdiff_t>(qa * kQuadVertices);
    return std::equal(first, first + kQuadVertices,
                      b.vertices.begin() + static_cast<std::ptrdiff_t>(qb * kQuadVertices));
}

// The whole pixels a box's rectangle covers, from low up to (not including) high: the box
// grown by the margin and rounded out.
std::pair<glm::vec2, glm::vec2> pixelsOf(const ScreenBox& box) {
    return {glm::floor(box.min - kMarginPixels), glm::ceil(box.max + kMarginPixels)};
}

// Whether the rectangles of two boxes share a pixel: such boxes make one rectangle, so no
// pixel is drawn twice in a frame.
bool sharePixels(const ScreenBox& a, const ScreenBox& b) {
    const auto [lowA, highA] = pixelsOf(a);
    const auto [lowB, highB] = pixelsOf(b);
    return lowA.x < highB.x && lowB.x < highA.x && lowA.y < highB.y && lowB.y < highA.y;
}

// Cheap keys of content: equal contents have equal keys.
class KeyMixer {
public:
    void mix(float f) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        m_key = (m_key ^ bits) * 1099511628211ull;
    }
    template <int N> void mix(const glm::vec<N, float>& v) {
        for (int i = 0; i < N; ++i)
            mix(v[i]);
    }
    [[nodiscard]] std::uint64_t key() const { return m_key; }

private:
    std::uint64_t m_key = 1469598103934665603ull;
};

// Reads only part of the quad to stay cheap; a difference elsewhere leaves the key equal and is
// caught by sameQuad.
std::uint64_t quadKey(const VertexBatch& batch, std::size_t quad) {
    const RenderVertex& first = batch.vertices[quad * kQuadVertices];
    KeyMixer k;
    k.mix(first.position);
    k.mix(batch.vertices[quad * kQuadVertices + 2].position);
    k.mix(first.color);
    k.mix(first.local);
    return k.key();
}

// Uses the translation, the first axis and the colour; bodies that differ only in the other axes
// share a key, and the full comparison in compareMeshBatches separates them.
std::uint64_t instanceKey(const MeshInstance& instance) {
    KeyMixer k;
    k.mix(glm::vec3(instance.model[3]));
    k.mix(glm::vec3(instance.model[0]));
    k.mix(instance.color);
    return k.key();
}

// The quads the indices draw, in the order they are drawn (each index group names its quad by
// its first index), into order; false when a group names no whole quad.
bool drawOrder(const VertexBatch& batch, std::span<const std::uint32_t> indices,
               std::vector<std::uint32_t>& order) {
    order.clear();
    if (batch.vertices.size() % kQuadVertices != 0 || indices.size() % kQuadIndices != 0)
        return false;
    for (std::size_t g = 0; g < indices.size(); g += kQuadIndices) {
        const std::uint32_t quad = indices[g] / kQuadVertices;
        if ((quad + 1) * kQuadVertices > batch.vertices.size())
            return false;
        order.push_back(quad);
    }
    return true;
}
const MeshBatch* withShape(const std::vector<MeshBatch>& batches, const MeshShape& shape) {
    const auto it = std::find_if(batches.begin(), batches.end(),
                                 [&](const MeshBatch& b) { return b.shape == shape; });
    return it == batches.end() ? nullptr : &*it;
}

// Whether the shapes that both lists of batches hold come in the same order in both.
bool sameShapeOrder(const std::vector<MeshBatch>& a, const std::vector<MeshBatch>& b) {
    auto ia = a.begin();
    auto ib = b.begin();
    const auto skipOwn = [](auto& it, auto end, const std::vector<MeshBatch>& other) {
        while (it != end && !withShape(other, it->shape))
            ++it;
    };
    // A, B, C against A, D, C: B and D are skipped as unshared and the rest agree, so the answer
    // is true. A, B against B, A fails at the first pair.
    for (;; ++ia, ++ib) {
        skipOwn(ia, a.end(), b);
        skipOwn(ib, b.end(), a);
        if (ia == a.end() || ib == b.end())
            return true; // both hold as many shared shapes, so both ends come together
        if (!(ia->shape == ib->shape))
            return false;
    }
}
} // namespace

std::optional<std::span<const PixelRect>> ChangedArea::between(const RenderQueue& next,
                                                               const RenderQueue& drawn) {
    if (!(next.view() == drawn.view()) || next.fontVersion() != drawn.fontVersion())
        return std::nullopt;
    m_view = &next.view();
    m_changes.clear();
    m_whole = false;
    compareMeshes(next, drawn);
    // Each layer on its own: a quad that went from one to the other changed both pictures.
    compareBatches(next.world(), next.baseWorldIndices(), drawn.world(), drawn.baseWorldIndices(),
                   true, true);
    compareBatches(next.world(), next.overWorldIndices(), drawn.world(), drawn.overWorldIndices(),
                   true, false);
    compareBatches(next.overlay(), next.overlay().indices, drawn.overlay(), drawn.overlay().indices,
                   false, false);
    if (m_whole)
        return std::nullopt;
    makeRects();
    return std::span<const PixelRect>(m_rects);
}

void ChangedArea::compareMeshes(const RenderQueue& next, const RenderQueue& drawn) {
    // Bodies are drawn batch after batch: when the shapes both frames draw come in another
    // order, any body may lie over another differently, so all of them are in the area.
    const bool reordered = !sameShapeOrder(next.meshes(), drawn.meshes());
    for (const MeshBatch& batch : next.meshes()) {
        const MeshBatch* before = reordered ? nullptr : withShape(drawn.meshes(), batch.shape);
        compareMeshBatches(batch.shape, batch.instances,
                           before ? std::span(before->instances) : std::span<const MeshInstance>());
    }
    // Shapes no longer drawn. After a reorder the loop above passed no old instances, so the drawn
    // ones are all added here.
    for (const MeshBatch& batch : drawn.meshes())
        if (reordered || !withShape(next.meshes(), batch.shape))
            compareMeshBatches(batch.shape, {}, batch.instances);
}

void ChangedArea::compareMeshBatches(const MeshShape& shape, std::span<const MeshInstance> next,
                                     std::span<const MeshInstance> drawn) {
    m_nextKeys.clear();
    for (const MeshInstance& instance : next)
        m_nextKeys.push_back(instanceKey(instance));
    m_drawnKeys.clear();
    for (const MeshInstance& instance : drawn)
        m_drawnKeys.push_back(instanceKey(instance));
    compareInOrder([&](std::size_t i, std::size_t j) { return next[i] == drawn[j]; },
                   [&](std::size_t i) { addMesh(shape, next[i]); },
                   [&](std::size_t j) { addMesh(shape, drawn[j]); });
}

void ChangedArea::compareBatches(const VertexBatch& next,
                                 std::span<const std::uint32_t> nextIndices,
                                 const VertexBatch& drawn,
                                 std::span<const std::uint32_t> drawnIndices, bool world,
                                 bool base) {
    if (!drawOrder(next, nextIndices, m_nextOrder) ||
        !drawOrder(drawn, drawnIndices, m_drawnOrder)) {
        m_whole = true;
        return;
    }
    m_nextKeys.clear();
    for (const std::uint32_t quad : m_nextOrder)
        m_nextKeys.push_back(quadKey(next, quad));
    m_drawnKeys.clear();
    for (const std::uint32_t quad : m_drawnOrder)
        m_drawnKeys.push_back(quadKey(drawn, quad));
    compareInOrder(
        [&](std::size_t i, std::size_t j) {
            return sameQuad(next, m_nextOrder[i], drawn, m_drawnOrder[j]);
        },
        [&](std::size_t i) { addQuad(next, m_nextOrder[i], world, base); },
        [&](std::size_t j) { addQuad(drawn, m_drawnOrder[j], world, base); });
}

// One greedy pass over the next items. Drawn A B C against next A C B: A takes place 0, C takes
// place 2 and after becomes 3; B is then found only at place 1, so it is added at both its new and
// its old position.
template <class Same, class AddNext, class AddDrawn>
void ChangedArea::compareInOrder(Same same, AddNext addNext, AddDrawn addDrawn) {
    m_drawnByKey.clear();
    for (std::size_t place = 0; place < m_drawnKeys.size(); ++place)
        m_drawnByKey.emplace_back(m_drawnKeys[place], place);
    // Sorts by key, then by place, so equal keys are met in drawing order and lower_bound with
    // place 0 lands on the first of them.
    std::sort(m_drawnByKey.begin(), m_drawnByKey.end());
    m_matched.assign(m_drawnKeys.size(), false);
    std::size_t after = 0; // the places matched so far lie before this one
    for (std::size_t i = 0; i < m_nextKeys.size(); ++i) {
        std::optional<std::size_t> inOrder;
        std::optional<std::size_t> outOfOrder;
        for (auto it = std::lower_bound(m_drawnByKey.begin(), m_drawnByKey.end(),
                                        Placed{m_nextKeys[i], 0});
             it != m_drawnByKey.end() && it->first == m_nextKeys[i]; ++it) {
            const std::size_t place = it->second;
            if (m_matched[place] || !same(i, place))
                continue;
            // The earliest place that still fits is taken, which leaves the most places for the
            // items that follow.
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
        addNext(i);
        if (outOfOrder) {
            // Marked so that a later duplicate cannot claim it and the last loop does not add it
            // twice; after stays put, as this item is not part of the kept order.
            m_matched[*outOfOrder] = true;
            addDrawn(*outOfOrder);
        }
    }
    for (std::size_t place = 0; place < m_drawnKeys.size(); ++place)
        if (!m_matched[place])
            addDrawn(place);
}

void ChangedArea::addMesh(const MeshShape& shape, const MeshInstance& instance) {
    add(ScreenBox::ofMesh(*m_view, shape, instance), true);
}

void ChangedArea::addQuad(const VertexBatch& batch, std::size_t quad, bool world, bool base) {
    add(ScreenBox::ofQuad(*m_view, batch, quad, world), base);
}

void ChangedArea::add(const std::optional<ScreenBox>& box, bool base) {
    if (!box)
        m_whole = true;
    else if (!m_whole)
        join({*box, base});
}

void ChangedArea::join(Change change) {
    ScreenBox& box = change.box;
    const auto growth = [&](const Change& other) {
        ScreenBox both = box;
        both.add(other.box);
        return both.area() - box.area() - other.box.area();
    };
    for (;;) {
        auto it = std::find_if(m_changes.begin(), m_changes.end(), [&](const Change& other) {
            return sharePixels(box, other.box) || growth(other) <= kJoinSlackPixels;
        });
        if (it == m_changes.end() && m_changes.size() == kMaxAreas)
            it = std::min_element(
                m_changes.begin(), m_changes.end(),
                [&](const Change& a, const Change& b) { return growth(a) < growth(b); });
        if (it == m_changes.end())
            break;
        // The joined box may now reach others: look again.
        box.add(it->box);
        change.base = change.base || it->base;
        *it = m_changes.back();
        m_changes.pop_back();
    }
    m_changes.push_back(change);
}

void ChangedArea::makeRects() {
    m_rects.clear();
    const glm::vec2 screen(m_view->screen);
    for (const auto& [box, base] : m_changes) {
        const auto [unclampedLow, unclampedHigh] = pixelsOf(box);
        const glm::vec2 low = glm::clamp(unclampedLow, glm::vec2(0.0f), screen);
        const glm::vec2 high = glm::clamp(unclampedHigh, glm::vec2(0.0f), screen);
        const glm::ivec2 origin(low);
        const glm::ivec2 size = glm::ivec2(high) - origin;
        if (size.x <= 0 || size.y <= 0)
            continue;
        m_baseChanged[m_rects.size()] = base;
        m_rects.push_back(PixelRect{origin.x, origin.y, size.x, size.y});
    }
}

} // namespace engine
