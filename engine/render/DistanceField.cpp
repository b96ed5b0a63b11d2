#include "engine/render/DistanceField.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Farther than any glyph's samples, and finite so that differences of it stay numbers.
constexpr float kFar = 1e20f;

// Squared distance to the nearest marked sample along one line, in place (the lower envelope
// of parabolas rooted at the marked samples).
void transformLine(std::vector<float>& f, std::vector<float>& d, std::vector<int>& v,
                   std::vector<float>& z) {
    const auto n = f.size();
    std::size_t k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<float>::infinity();
    z[1] = std::numeric_limits<float>::infinity();
    const auto at = [&](int q) {
        return f[static_cast<std::size_t>(q)] + static_cast<float>(q * q);
    };
    for (int q = 1; q < static_cast<int>(n); ++q) {
        float s = 0.0f;
        for (;;) {
            const int p = v[k];
            s = (at(q) - at(p)) / static_cast<float>(2 * (q - p));
            if (s > z[k])
                break;
            --k; // z[0] is minus infinity, so this stops at the first parabola
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = std::numeric_limits<float>::infinity();
    }
    k = 0;
    for (std::size_t q = 0; q < n; ++q) {
        while (z[k + 1] < static_cast<float>(q))
            ++k;
        const auto p = static_cast<std::size_t>(v[k]);
        const float dq = static_cast<float>(q) - static_cast<float>(p);
        d[q] = dq * dq + f[p];
    }
    f.swap(d);
}

// Squared distance from every sample to the nearest sample whose coverage is on the given
// side, by columns and then by rows.
std::vector<float> squaredDistances(std::span<const std::uint8_t> coverage, glm::ivec2 size,
                                    bool toInside) {
    std::vector<float> grid(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i)
        grid[i] = ((coverage[i] >= 128) == toInside) ? 0.0f : kFar;
    const auto longest = static_cast<std::size_t>(std::max(size.x, size.y));
    std::vector<float> f, d(longest);
    std::vector<int> v(longest);
    std::vector<float> z(longest + 1);
    for (int x = 0; x < size.x; ++x) {
        f.resize(static_cast<std::size_t>(size.y));
        for (int y = 0; y < size.y; ++y)
            f[static_cast<std::size_t>(y)] = grid[static_cast<std::size_t>(y * size.x + x)];
        d.resize(f.size());
        transformLine(f, d, v, z);
        for (int y = 0; y < size.y; ++y)
            grid[static_cast<std::size_t>(y * size.x + x)] = f[static_cast<std::size_t>(y)];
    }
    for (int y = 0; y < size.y; ++y) {
        const auto row = grid.begin() + static_cast<std::ptrdiff_t>(y) * size.x;
        f.assign(row, row + size.x);
        d.resize(f.size());
        transformLine(f, d, v, z);
        std::copy(f.begin(), f.end(), row);
    }
    return grid;
}

} // namespace

std::vector<std::uint8_t> distanceField(std::span<const std::uint8_t> coverage,
                                        glm::ivec2 fieldSize, int supersample, int padding,
                                        std::uint8_t onEdge) {
    const glm::ivec2 fine = fieldSize * supersample;
    assert(coverage.size() == static_cast<std::size_t>(fine.x * fine.y) && supersample > 0 &&
           padding > 0 && "distanceField: coverage must be fieldSize * supersample samples");
    const std::vector<float> toInside = squaredDistances(coverage, fine, true);
    const std::vector<float> toOutside = squaredDistances(coverage, fine, false);
    const float perPixel = static_cast<float>(onEdge) / static_cast<float>(padding);
    std::vector<std::uint8_t> field(static_cast<std::size_t>(fieldSize.x * fieldSize.y));
    // Signed distance of one sample, in samples: the outline lies half a sample from the
    // nearest sample across it.
    const auto signedAt = [&](int sx, int sy) {
        const auto i = static_cast<std::size_t>(sy * fine.x + sx);
        return coverage[i] >= 128 ? std::sqrt(toOutside[i]) - 0.5f : 0.5f - std::sqrt(toInside[i]);
    };
    const int half = std::max(supersample / 2, 1);
    for (int y = 0; y < fieldSize.y; ++y)
        for (int x = 0; x < fieldSize.x; ++x) {
            // The field pixel's centre, between the samples around it.
            const int sx = x * supersample + half;
            const int sy = y * supersample + half;
            const float samples = supersample == 1
                                      ? signedAt(sx - 1, sy - 1)
                                      : 0.25f * (signedAt(sx - 1, sy - 1) + signedAt(sx, sy - 1) +
                                                 signedAt(sx - 1, sy) + signedAt(sx, sy));
            const float pixels = samples / static_cast<float>(supersample);
            field[static_cast<std::size_t>(y * fieldSize.x + x)] = static_cast<std::uint8_t>(
                std::clamp(std::lround(static_cast<float>(onEdge) + pixels * perPixel), 0L, 255L));
        }
    return field;
}

} // namespace engine
