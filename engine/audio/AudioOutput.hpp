#pragma once

namespace engine {

struct AudioClip;

// Where the game's sounds go. play() returns at once: a backend mixes on its own schedule, so a
// sound never holds up a frame. The clip must outlive its playback (the game keeps its clips
// for the whole run).
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // gain in [0, 1].
    virtual void play(const AudioClip& clip, float gain) = 0;
};

} // namespace engine
