#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <random>

namespace engine {

// The engine's one random generator. Seeding it (--seed N) makes a run repeatable.
class Random {
public:
    static Random& global();

    void seed(std::uint32_t seed) { m_engine.seed(seed); }
    // Uniform integer in [min, max); returns min when the range is empty.
    [[nodiscard]] int range(int min, int max);
    // Uniform float in [min, max).
    [[nodiscard]] float range(float min, float max);
    // Uniform float in [0, 1).
    [[nodiscard]] float value() { return range(0.0f, 1.0f); }
    // Uniform point inside the unit ball.
    [[nodiscard]] glm::vec3 insideUnitSphere();

private:
    std::mt19937 m_engine{5489u};
};

} // namespace engine
