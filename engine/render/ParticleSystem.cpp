#include "engine/render/ParticleSystem.hpp"

#include "engine/context/Context.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/RenderQueue.hpp"
#include "engine/time/PoseSteps.hpp"

namespace engine {

namespace {
// How many particle systems a game has made.
struct ParticleSystemCount {
    std::uint32_t made = 0;
};
} // namespace

ParticleSystem::ParticleSystem() {
    // The systems a game makes in the same order get the same streams, run after run.
    m_random.seed(++Context::current().get<ParticleSystemCount>().made);
}

void ParticleSystem::onEnable() {
    if (m_settings.playOnEnable)
        play();
}

// Restarts the emission clock but keeps particles that are still alive.
void ParticleSystem::play() {
    setUpdating(true);
    m_emitting = true;
    m_emitTime = 0.0f;
    m_rateCarry = 0.0f;
    spawn(m_settings.burstCount);
}

// Living particles keep moving until their lifetime ends; clear() removes them at once.
void ParticleSystem::stop() {
    m_emitting = false;
}

void ParticleSystem::clear() {
    m_emitting = false;
    m_particles.clear();
}

void ParticleSystem::spawn(int count) {
    const glm::vec3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        glm::vec3 dir = m_random.insideUnitSphere();
        const float len = glm::length(dir);
        dir = len > 1e-4f ? dir / len : glm::vec3(0.0f, 1.0f, 0.0f);
        // A little spread in speed and size keeps a burst from looking like a ring.
        const float speed = m_settings.startSpeed * m_random.range(0.6f, 1.0f);
        const float size = m_settings.startSize * m_random.range(0.7f, 1.0f);
        const glm::vec3 start = origin + dir * m_settings.shapeRadius * m_random.value();
        m_particles.push_back({.start = start,
                               .velocity = dir * speed,
                               .color = m_settings.startColor,
                               .size = size,
                               .born = scene().time().time,
                               .lifetime = m_settings.startLifetime});
    }
}

void ParticleSystem::onUpdate() {
    // An empty system is not updated until it plays again, and lets the loop sleep.
    if (!isPlaying()) {
        setUpdating(false);
        return;
    }
    const Time& time = scene().time();
    emitDue(time.deltaTime);
    pose(time);
}

void ParticleSystem::pose(const Time& time) {
    const double rate = m_settings.stepRate;
    for (Particle& p : m_particles) {
        p.age = static_cast<float>(rate > 0.0 ? steppedElapsed(p.born, time.time, rate)
                                              : time.time - p.born);
        const glm::vec3 fall(0.0f, -0.5f * m_settings.gravity * p.age * p.age, 0.0f);
        p.position = p.start + p.velocity * p.age + fall;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // A burst whose particles have all gone, with no rate to emit more, shows nothing until its
    // emission ends, which nothing on the screen tells: it asks for no frames.
    if (m_particles.empty() && !(m_emitting && m_settings.rateOverTime > 0.0f))
        return;
    if (rate <= 0.0)
        scene().requestFrame();
    else if (time.timeScale > 0.0f)
        scene().requestFrameIn(secondsToPoseGrid(time.time, secondsToNextStep(time.time, rate)) /
                               time.timeScale);
}

void ParticleSystem::emitDue(float dt) {
    if (!m_emitting)
        return;
    m_emitTime += dt;
    if (!m_settings.looping && m_emitTime >= m_settings.duration) {
        m_emitting = false;
        return;
    }
    m_rateCarry += m_settings.rateOverTime * dt;
    const int due = static_cast<int>(m_rateCarry);
    m_rateCarry -= static_cast<float>(due);
    spawn(due);
}

void ParticleSystem::emit(RenderQueue& queue, const glm::mat4& world) const {
    if (m_particles.empty())
        return;
    const glm::vec4 tint = materialColor();
    const RenderView& view = queue.view();
    // All particles share one item, placed at the object's position rather than at their own.
    queue.beginItem(glm::vec3(world[3]), sortingOrder());
    for (const Particle& p : m_particles) {
        const float t = p.age / p.lifetime;
        // Shrinks slowly at first, while alpha fades evenly: at half its life a particle has 75%
        // of its radius and 50% of its alpha.
        const float r = p.size * 0.5f * (1.0f - t * t);
        glm::vec4 c = p.color * tint;
        c.a *= 1.0f - t;
        const glm::vec3 x = view.cameraRight * r;
        const glm::vec3 y = view.cameraUp * r;
        const glm::vec3 o = p.position;
        queue.addRoundedRect({o - x - y, o + x - y, o + x + y, o - x + y}, {r, r}, r, 0.0f, c);
    }
}

} // namespace engine
