#pragma once

#include "engine/audio/AudioClip.hpp"

#include <string>
#include <vector>

// Makes the game's sounds from a few oscillators (SoundPlayer asks for each the first time it
// plays it), so no sound file ships: soft sine and triangle tones with short attack and decay
// envelopes.
class SoundSynth {
public:
    static constexpr int SampleRate = 44100;

    struct Note {
        float hertz = 440.0f;
        float seconds = 0.1f;
        // The pitch at the end as a ratio of the start: below 1 falls, above 1 rises.
        float glide = 1.0f;
    };

    // The notes one after the other, each shaped by its own envelope; triangle mixes a
    // brighter triangle wave into the sine (0 to 1), noise a little noise (0 to 1).
    [[nodiscard]] static engine::AudioClip Notes(std::string name, const std::vector<Note>& notes,
                                                 float triangle = 0.0f, float noise = 0.0f);
    // The frequency a number of semitones above base.
    [[nodiscard]] static float Semitones(float base, float semitones);
};
