#pragma once

#include "engine/audio/AudioOutput.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Plays clips through SDL's audio device: a callback on SDL's audio thread mixes up to
// kVoices clips at once; play() only takes the device lock long enough to start a voice. The
// first play of a clip copies its samples, kept by the clip's name until the device closes, so
// the audio thread never reads a clip that its owner has let go (a scene's clips die with the
// scene, while the device plays on until the platform goes). At most kMaxClips names are kept;
// a clip beyond them stays silent.
class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr int kVoices = 16;
    static constexpr int kSampleRate = 44100;
    static constexpr std::size_t kMaxClips = 64;

    // Null, with one log line, when the machine has no audio device; the game then stays
    // silent.
    [[nodiscard]] static std::unique_ptr<SdlAudioOutput> open();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void play(const AudioClip& clip, float gain) override;

private:
    struct Voice {
        const std::vector<float>* samples = nullptr;
        std::size_t position = 0;
        float gain = 0.0f;
        std::uint64_t started = 0;
    };

    explicit SdlAudioOutput(std::uint32_t device) : m_device(device) {}
    static void callback(void* self, std::uint8_t* stream, int bytes);
    void mix(float* out, std::size_t frames);
    [[nodiscard]] Voice& freeOrOldestVoice();
    // The output's own copy of the clip's samples; null when kMaxClips others are kept.
    [[nodiscard]] const std::vector<float>* samplesOf(const AudioClip& clip);

    std::uint32_t m_device;
    // Entries are only added, on the caller's thread, and a node never moves: the voices'
    // pointers into it stay valid, and the audio thread reads only the sample vectors.
    std::unordered_map<std::string, std::vector<float>> m_clips;
    std::array<Voice, kVoices> m_voices{};
    std::uint64_t m_started = 0;
};

} // namespace engine
