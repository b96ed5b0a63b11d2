#pragma once

namespace engine {

struct AudioClip;

// Where the game's sounds go. play() returns at once: a backend mixes on its own schedule, so a
// sound never holds up a frame. A backend takes what it needs of the clip within the call (the
// clips belong to a scene and die with it, while the output lives as long as the platform): it
// may keep a copy by the clip's name, so one name stands for one sound for the whole run.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // gain in [0, 1].
    virtual void play(const AudioClip& clip, float gain) = 0;
};

} // namespace engine
