#pragma once

#include <string>
#include <vector>

namespace engine {

// A short mono sound held in memory: samples in [-1, 1] at sampleRate per second.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    [[nodiscard]] float seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                              : 0.0f;
    }
};

} // namespace engine
