#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <random>

namespace engine {

class Context;

// The random generator of a game. Seeding it (--seed N) makes a run repeatable.
class Random {
public:
    // The running game's generator (see Context::current).
    static Random& global();

    Random() = default;
    // A game's generator starts where its starter's stands, so that seeding the program before
    // the game starts seeds the game.
    explicit Random(Context& context);

    void seed(std::uint32_t seed) { m_engine.seed(seed); }
    // Uniform integer in [min, max); returns min when the range is empty.
    [[nodiscard]] int range(int min, int max);
    // Uniform float in [min, max).
    [[nodiscard]] float range(float min, float max);
    // Uniform float in [0, 1).
    [[nodiscard]] float value() { return range(0.0f, 1.0f); }
    // Uniform point inside the unit ball.
    [[nodiscard]] glm::vec3 insideUnitSphere();

    // The generator's whole state: restored, it draws the same numbers again from there.
    using State = std::mt19937;
    [[nodiscard]] const State& state() const { return m_engine; }
    void restore(const State& state) { m_engine = state; }

private:
    std::mt19937 m_engine{5489u};
};

} // namespace engine
