#pragma once

#include "engine/audio/AudioOutput.hpp"

namespace engine {

// Plays clips through the page's Web Audio context: each clip becomes an audio buffer the first
// time it plays (kept by its name for the rest of the visit), and each play a buffer source
// that the browser mixes and lets go when it ends. At most kVoices sound at once; a play beyond
// that is dropped. Browsers start the context only after the player has touched the page, so
// sounds before the first touch are silent. Without Web Audio the game stays silent.
class WebAudioOutput final : public AudioOutput {
public:
    static constexpr int kVoices = 16;

    void play(const AudioClip& clip, float gain) override;
};

} // namespace engine
