#pragma once

#include "engine/render/RenderQueue.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// A stretch of a batch's indices whose triangles share one shape mode. A backend that fills
// each mode with a program of its own (a software rasteriser runs every branch of one program
// for every pixel) draws a batch run by run, in order, so that overlapping quads still blend
// in the batch's order.
struct ShapeRun {
    ShapeMode mode;
    std::size_t first; // into the indices
    std::size_t count;
};

// Calls `draw(ShapeRun)` for each run of `indices` (three to a triangle) into `vertices`.
template <class Draw>
void forEachShapeRun(std::span<const RenderVertex> vertices, std::span<const std::uint32_t> indices,
                     Draw&& draw) {
    const auto modeAt = [&](std::size_t i) {
        return static_cast<ShapeMode>(static_cast<int>(vertices[indices[i]].style.x + 0.5f));
    };
    std::size_t first = 0;
    for (std::size_t i = 3; i <= indices.size(); i += 3) {
        if (i < indices.size() && modeAt(i) == modeAt(first))
            continue;
        draw(ShapeRun{modeAt(first), first, i - first});
        first = i;
    }
}

[[nodiscard]] inline int shapeRunCount(std::span<const RenderVertex> vertices,
                                       std::span<const std::uint32_t> indices) {
    int runs = 0;
    forEachShapeRun(vertices, indices, [&](const ShapeRun&) { ++runs; });
    return runs;
}

} // namespace engine
