#pragma once

#include "engine/core/Random.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/time/Time.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// Round particles thrown out from the object's position in random directions, simulated on
// game time in the frame loop, every frame or stepped. A play() emits a burst (and, with a rate,
// keeps emitting for `duration`, or forever when looping); stop() ends the emission while the live
// particles run their lives out. A particle's colour is its start colour times the material's main
// colour; it shrinks and fades towards the end of its life. Drawn as camera-facing discs.
class ParticleSystem final : public Renderer {
public:
    ParticleSystem();

    struct Settings {
        int burstCount = 12;
        float rateOverTime = 0.0f; // particles per second after the burst
        float duration = 1.0f;     // seconds of rate emission per play (unless looping)
        bool looping = false;
        bool playOnEnable = false;
        float startLifetime = 0.6f;
        float startSpeed = 3.0f;
        float startSize = 0.15f;
        glm::vec4 startColor{1.0f};
        float gravity = 0.0f;     // world units per second squared, pulling towards -y
        float shapeRadius = 0.0f; // particles start inside a ball of this radius
        // Poses a second on the game clock, on the clock's multiples of 1 / rate like a
        // stepped tween's (0 follows every frame).
        float stepRate = 0.0f;
    };

    [[nodiscard]] Settings& settings() { return m_settings; }
    [[nodiscard]] const Settings& settings() const { return m_settings; }
    [[nodiscard]] const glm::vec4& startColor() const { return m_settings.startColor; }
    void setStartColor(const glm::vec4& color) { m_settings.startColor = color; }

    void play();
    // Ends emission; live particles finish their lives.
    void stop();
    // Removes every live particle and ends emission.
    void clear();
    [[nodiscard]] bool isEmitting() const { return m_emitting; }
    // Emitting or with live particles.
    [[nodiscard]] bool isPlaying() const { return m_emitting || !m_particles.empty(); }
    [[nodiscard]] int particleCount() const { return static_cast<int>(m_particles.size()); }

protected:
    void onEnable() override;
    void onUpdate() override;
    void emit(RenderQueue& queue, const glm::mat4& world) const override;

private:
    // Its flight is a function of its age, so that a stepped system can pose it at any time.
    struct Particle {
        glm::vec3 start;
        glm::vec3 velocity;
        glm::vec4 color;
        float size;
        double born; // game time
        float lifetime;
        float age = 0.0f; // as shown
        glm::vec3 position = start;
    };

    void spawn(int count);
    // Poses the particles at the frame's time, drops those whose life is over, and asks for the
    // frame that shows the next pose.
    void pose(const Time& time);
    // The rate emission of the frame, until the end of the duration.
    void emitDue(float dt);

    Settings m_settings;
    // Its own generator, so that particles never disturb the game's seeded one.
    Random m_random;
    std::vector<Particle> m_particles;
    float m_emitTime = 0.0f;
    float m_rateCarry = 0.0f;
    bool m_emitting = false;
};

} // namespace engine
