#pragma once

#include "engine/render/PixelRect.hpp"
#include "engine/render/RenderQueue.hpp"
#include "engine/render/ScreenBox.hpp"

#include <glm/glm.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace engine {

// Where two frames' pictures can differ: the screen area of every body, quad and draw-order
// change between them, so a backend that keeps the last picture redraws only that part. Changes
// far apart make separate rectangles (at most kMaxAreas), so a figure waving in one corner and a
// hand moving in the other do not make the whole screen between them an area.
class ChangedArea {
public:
    static constexpr std::size_t kMaxAreas = 4;

    // The rectangles (none when nothing changed), valid until the next call; null when the
    // whole screen must be drawn again (another size, camera, light or backdrop, a new font
    // atlas, geometry behind the eye). Keeps its working lists from call to call, so that a
    // loop that asks every frame allocates nothing once they are large enough.
    [[nodiscard]] std::optional<std::span<const PixelRect>> between(const RenderQueue& next,
                                                                    const RenderQueue& drawn);
    // For each rectangle of the last answer: whether the base layer (RenderQueue::
    // kOverLayerOrder) changed inside it. Where it did not, only the over layer changed.
    [[nodiscard]] std::span<const bool> baseChanged() const {
        return std::span(m_baseChanged).first(m_rects.size());
    }

private:
    // A content key and a place in a drawing order.
    using Placed = std::pair<std::uint64_t, std::size_t>;

    void compareMeshes(const RenderQueue& next, const RenderQueue& drawn);
    void compareMeshBatches(const MeshShape& shape, std::span<const MeshInstance> next,
                            std::span<const MeshInstance> drawn);
    // The quads that the index lists draw of each batch; base: they are of the base layer.
    void compareBatches(const VertexBatch& next, std::span<const std::uint32_t> nextIndices,
                        const VertexBatch& drawn, std::span<const std::uint32_t> drawnIndices,
                        bool world, bool base);
    // The items of two frames in drawing order, given by their keys in m_nextKeys and
    // m_drawnKeys; same(i, j) tells whether next item i equals drawn item j. The items both
    // frames draw in the same order among themselves leave the picture as it was wherever
    // nothing else is drawn; every other one (changed, come, gone, or drawn out of that order)
    // goes to addNext(i) or addDrawn(j). So a line that gains a quad, or a body that goes, does
    // not move the area over everything drawn after it.
    template <class Same, class AddNext, class AddDrawn>
    void compareInOrder(Same same, AddNext addNext, AddDrawn addDrawn);
    // A box of what changed, and whether that is in the base layer.
    struct Change {
        ScreenBox box;
        bool base = false;
    };

    void addMesh(const MeshShape& shape, const MeshInstance& instance);
    // quad is one that drawOrder found whole in the batch.
    void addQuad(const VertexBatch& batch, std::size_t quad, bool world, bool base);
    void add(const std::optional<ScreenBox>& box, bool base);
    // Joins the change to the ones whose rectangles it would share pixels with or nearly
    // touches; past kMaxAreas, to the one it grows least. The rectangles never overlap: a
    // backend may draw each over what the others drew.
    void join(Change change);
    void makeRects();

    const RenderView* m_view = nullptr;
    std::vector<Change> m_changes;
    std::vector<PixelRect> m_rects;
    std::array<bool, kMaxAreas> m_baseChanged{};
    bool m_whole = false;
    std::vector<std::uint32_t> m_nextOrder;
    std::vector<std::uint32_t> m_drawnOrder;
    std::vector<std::uint64_t> m_nextKeys;
    std::vector<std::uint64_t> m_drawnKeys;
    std::vector<Placed> m_drawnByKey;
    std::vector<bool> m_matched;
};

} // namespace engine
