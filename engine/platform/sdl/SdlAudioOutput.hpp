#pragma once

#include "engine/audio/AudioOutput.hpp"

#include <array>
#include <cstdint>
#include <memory>

namespace engine {

// Plays clips through SDL's audio device: a callback on SDL's audio thread mixes up to
// kVoices clips at once; play() only takes the device lock long enough to start a voice.
class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr int kVoices = 16;
    static constexpr int kSampleRate = 44100;

    // Null, with one log line, when the machine has no audio device; the game then stays
    // silent.
    [[nodiscard]] static std::unique_ptr<SdlAudioOutput> open();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void play(const AudioClip& clip, float gain) override;

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        std::size_t position = 0;
        float gain = 0.0f;
        std::uint64_t started = 0;
    };

    explicit SdlAudioOutput(std::uint32_t device) : m_device(device) {}
    static void callback(void* self, std::uint8_t* stream, int bytes);
    void mix(float* out, std::size_t frames);
    [[nodiscard]] Voice& freeOrOldestVoice();

    std::uint32_t m_device;
    std::array<Voice, kVoices> m_voices{};
    std::uint64_t m_started = 0;
};

} // namespace engine
