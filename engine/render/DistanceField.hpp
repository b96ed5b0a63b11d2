#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A glyph's signed distance field made from its filled coverage: a bitmap rasterised
// `supersample` times finer than the field, so that the parts of a glyph drawn as overlapping
// outlines (a hand's finger over its palm) make one shape with no edge inside it.
// Values: `onEdge` on the outline, rising by onEdge / padding per field pixel inside it and
// falling as much outside, clamped to 0 ... 255.
[[nodiscard]] std::vector<std::uint8_t> distanceField(std::span<const std::uint8_t> coverage,
                                                      glm::ivec2 fieldSize, int supersample,
                                                      int padding, std::uint8_t onEdge);

} // namespace engine
