/*
 * Computes clips sample by sample: for each note a running phase drives a mix of sine and
 * triangle, noise is blended in, and the envelope scales the result. The envelope brings each note
 * up from silence and back down, so notes can be joined although the phase restarts with each.
 */
#include "game/audio/SoundSynth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kAttackSeconds = 0.006f;
constexpr float kPeak = 0.6f;

// A quick rise, then an exponential fall that reaches silence at the note's end.
float envelope(float t, float length) {
    // Notes shorter than 12 ms spend half their length rising: at 8 ms the attack is 4 ms.
    const float attack = std::min(kAttackSeconds, length * 0.5f);
    if (t < attack)
        return t / attack;
    const float rest = (t - attack) / std::max(length - attack, 1e-4f);
    return std::exp(-4.0f * rest) * (1.0f - rest);
}

float triangleWave(float phase) {
    // Phase counts cycles, not radians: 0 gives 1, a quarter gives 0 and a half gives -1.
    const float p = phase - std::floor(phase);
    return 4.0f * std::abs(p - 0.5f) - 1.0f;
}

// A small repeatable noise source, so the same sounds are made on every run.
float nextNoise(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly and map to -1 up to just below 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

} // namespace

engine::AudioClip SoundSynth::Notes(std::string name, const std::vector<Note>& notes,
                                    float triangle, float noise) {
    engine::AudioClip clip{std::move(name), SampleRate, {}};
    std::uint32_t noiseState = 12345u;
    for (const Note& note : notes) {
        const auto count = static_cast<std::size_t>(note.seconds * SampleRate);
        double phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / SampleRate;
            const float progress = t / note.seconds;
            const float hertz = note.hertz * std::pow(note.glide, progress);
            // Adding up the phase keeps the wave continuous while the glide changes the pitch.
            phase += hertz / SampleRate;
            const float sine =
                std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(phase));
            const float tone =
                (1.0f - triangle) * sine + triangle * triangleWave(static_cast<float>(phase));
            const float sample = (1.0f - noise) * tone + noise * nextNoise(noiseState);
            clip.samples.push_back(kPeak * envelope(t, note.seconds) * sample);
        }
    }
    return clip;
}

float SoundSynth::Semitones(float base, float semitones) {
    return base * std::pow(2.0f, semitones / 12.0f);
}
