/*
 * Mixes mono float clips on SDL's audio thread. play() finds or makes the output's own copy of a
 * clip and points a voice at it; the callback then advances each active voice and frees it at its
 * end. The voices are shared by both threads, so play() changes them under the device lock, which
 * keeps the callback out.
 */
#include "engine/platform/sdl/SdlAudioOutput.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/platform/Log.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::debug(std::string("Sound: no audio device: ") + SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512; // about 12 ms: a tap is heard at once
    want.callback = &SdlAudioOutput::callback;
    // The object must exist before the device opens, because the callback receives its address.
    // Device 0 makes the destructor skip its cleanup, so the failure path below shuts the
    // subsystem down itself.
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(0));
    want.userdata = output.get();
    output->m_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (output->m_device == 0) {
        Log::debug(std::string("Sound: no audio device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; the callback starts running here.
    SDL_PauseAudioDevice(output->m_device, 0);
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (m_device != 0) {
        // Closing ends the callback before the voices and clip copies are destroyed.
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioOutput::play(const AudioClip& clip, float gain) {
    if (clip.samples.empty())
        return;
    // Copied before the lock, so that the audio thread never waits for a copy.
    const std::vector<float>* samples = samplesOf(clip);
    if (!samples)
        return;
    SDL_LockAudioDevice(m_device);
    Voice& voice = freeOrOldestVoice();
    voice = {samples, 0, std::clamp(gain, 0.0f, 1.0f), ++m_started};
    SDL_UnlockAudioDevice(m_device);
}

// Clips are told apart by name alone: a second clip with a known name plays the samples of the
// first.
const std::vector<float>* SdlAudioOutput::samplesOf(const AudioClip& clip) {
    if (const auto it = m_clips.find(clip.name); it != m_clips.end())
        return &it->second;
    if (m_clips.size() >= kMaxClips) {
        Log::debug("Sound: more than " + std::to_string(kMaxClips) + " clips; \"" + clip.name +
                   "\" stays silent");
        return nullptr;
    }
    return &m_clips.emplace(clip.name, clip.samples).first->second;
}

// Call with the device locked. When all voices are busy, the one with the lowest start number is
// cut off and reused.
SdlAudioOutput::Voice& SdlAudioOutput::freeOrOldestVoice() {
    Voice* oldest = &m_voices.front();
    for (Voice& v : m_voices) {
        if (!v.samples)
            return v;
        if (v.started < oldest->started)
            oldest = &v;
    }
    return *oldest;
}

void SdlAudioOutput::callback(void* self, std::uint8_t* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(float);
    // mix() adds to the buffer, so it must start as silence.
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    static_cast<SdlAudioOutput*>(self)->mix(out, frames);
}

void SdlAudioOutput::mix(float* out, std::size_t frames) {
    for (Voice& v : m_voices) {
        if (!v.samples)
            continue;
        const std::vector<float>& samples = *v.samples;
        // With 512 frames, a clip of 700 samples gives 512, then 188, and its voice is freed.
        const std::size_t n = std::min(frames, samples.size() - v.position);
        for (std::size_t i = 0; i < n; ++i)
            out[i] += samples[v.position + i] * v.gain;
        v.position += n;
        if (v.position >= samples.size())
            v.samples = nullptr;
    }
    // Clamped after all voices are summed: two at 0.8 make 1.6, which becomes 1.0.
    for (std::size_t i = 0; i < frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace engine
