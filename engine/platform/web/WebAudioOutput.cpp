/*
 * Hands a clip's name, samples, rate and gain to a JavaScript function, which starts one buffer
 * source through a gain node of its own. The context, the buffers by name and the count of playing
 * sources live on the page's Module object, so all WebAudioOutput objects share them and one voice
 * limit.
 */
#include "engine/platform/web/WebAudioOutput.hpp"

#include "engine/audio/AudioClip.hpp"

#include <emscripten.h>

namespace engine {

namespace {

// clang-format off
EM_JS(void, playSamples, (const char* name, const float* samples, int count, int rate, float gain,
                          int voices), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context || count <= 0)
        return;
    const audio = Module.numchainAudio ||
                  (Module.numchainAudio = {context: new Context(), buffers: new Map(), playing: 0});
    if (audio.context.state === "suspended")
        audio.context.resume();
    if (audio.playing >= voices)
        return;
    const key = UTF8ToString(name);
    let buffer = audio.buffers.get(key);
    if (!buffer) {
        buffer = audio.context.createBuffer(1, count, rate);
        // The pointer is a byte address while HEAPF32 counts four-byte floats, so address 4096
        // becomes index 1024. copyToChannel copies the samples, so later plays do not read the
        // clip's memory.
        buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
        audio.buffers.set(key, buffer);
    }
    const source = audio.context.createBufferSource();
    const level = audio.context.createGain();
    source.buffer = buffer;
    level.gain.value = gain;
    source.connect(level).connect(audio.context.destination);
    ++audio.playing;
    source.onended = () => --audio.playing;
    source.start();
});
// clang-format on

} // namespace

void WebAudioOutput::play(const AudioClip& clip, float gain) {
    playSamples(clip.name.c_str(), clip.samples.data(), static_cast<int>(clip.samples.size()),
                clip.sampleRate, gain, kVoices);
}

} // namespace engine
