/*
 * Copies each clip's name into a bounded queue, dropping the oldest first when full.
 */
#include "engine/audio/RecordingAudioOutput.hpp"

#include "engine/audio/AudioClip.hpp"

namespace engine {

void RecordingAudioOutput::play(const AudioClip& clip, float /*gain*/) {
    if (m_played.size() == kMaxKept)
        m_played.pop_front();
    m_played.push_back(clip.name);
}

} // namespace engine
