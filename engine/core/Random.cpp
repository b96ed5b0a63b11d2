#include "engine/core/Random.hpp"

#include "engine/context/Context.hpp"

namespace engine {

Random& Random::global() {
    return Context::current().get<Random>();
}

Random::Random(Context& context) {
    if (const Random* starter = context.starter<Random>())
        m_engine = starter->m_engine;
}

int Random::range(int min, int max) {
    if (max <= min)
        return min;
    // The distribution object is cheap; building it per call keeps no hidden state between
    // calls with different bounds.
    return std::uniform_int_distribution<int>(min, max - 1)(m_engine);
}

float Random::range(float min, float max) {
    if (max <= min)
        return min;
    return std::uniform_real_distribution<float>(min, max)(m_engine);
}

glm::vec3 Random::insideUnitSphere() {
    // Rejection sampling: uniform in the cube, keep what falls inside the ball.
    for (;;) {
        const glm::vec3 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

} // namespace engine
