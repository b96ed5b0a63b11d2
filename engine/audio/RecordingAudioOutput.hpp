#pragma once

#include "engine/audio/AudioOutput.hpp"

#include <cstddef>
#include <deque>
#include <string>

namespace engine {

// The silent output of tests, the driver and the bot: it keeps the names of the clips that
// would have played, newest last, up to kMaxKept (older names are dropped, so a long session
// stays flat in memory).
class RecordingAudioOutput final : public AudioOutput {
public:
    static constexpr std::size_t kMaxKept = 1024;

    void play(const AudioClip& clip, float gain) override;

    [[nodiscard]] const std::deque<std::string>& played() const { return m_played; }
    void clear() { m_played.clear(); }

private:
    std::deque<std::string> m_played;
};

} // namespace engine
