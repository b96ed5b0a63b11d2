/*
 * Paints rectangles into a coverage bitmap, turns it into a distance field and reads values along
 * one row that crosses the edge of a square. The coverage is finer than the field by kFine in both
 * directions, while rectangles and expected distances are given in field pixels.
 */
#include "engine/render/DistanceField.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A field value of kOnEdge marks the outline. It falls to 0 over kPadding pixels outside, so one
// pixel is worth 128 / 4 = 32.
constexpr int kFine = 4;
constexpr int kPadding = 4;
constexpr std::uint8_t kOnEdge = 128;

// A field of `size` pixels over coverage with the given filled rectangles (field pixels,
// lower corner included, upper excluded), as a rasteriser fills overlapping outlines: once.
std::vector<std::uint8_t> fieldOf(glm::ivec2 size, std::initializer_list<glm::ivec4> rects) {
    const glm::ivec2 fine = size * kFine;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(fine.x * fine.y), 0);
    for (const glm::ivec4& r : rects)
        for (int y = r.y * kFine; y < r.w * kFine; ++y)
            for (int x = r.x * kFine; x < r.z * kFine; ++x)
                coverage[static_cast<std::size_t>(y * fine.x + x)] = 255;
    return distanceField(coverage, size, kFine, kPadding, kOnEdge);
}

int at(const std::vector<std::uint8_t>& field, glm::ivec2 size, int x, int y) {
    return field[static_cast<std::size_t>(y * size.x + x)];
}

TEST(DistanceFieldTest, RisesInsideFallsOutsideByTheEdgeScale) {
    const glm::ivec2 size{20, 20};
    const auto field = fieldOf(size, {{6, 6, 14, 14}});
    // The left edge is at x = 6. Pixel 4 has its centre at 4.5, 1.5 pixels outside: 128 - 48 = 80.
    // Pixel 8 is 2.5 inside: 128 + 80 = 208. Pixel 0 would reach 128 - 176 and is clamped to 0.
    const int step = kOnEdge / kPadding;
    struct Case {
        const char* name;
        int x;
        int expected; // along row 10, pixel centres x + 0.5
    } cases[] = {
        {"far outside: clamped", 0, 0},
        {"one and a half pixels outside", 4, kOnEdge - step * 3 / 2},
        {"half a pixel outside", 5, kOnEdge - step / 2},
        {"half a pixel inside", 6, kOnEdge + step / 2},
        {"two and a half pixels inside", 8, kOnEdge + step * 5 / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(at(field, size, c.x, 10), c.expected, 2);
    }
}

} // namespace
