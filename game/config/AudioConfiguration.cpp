/*
 * Turns a sound index into one of twenty clip lists through a table of member pointers, and fills
 * the lists from the asset through the same table, so the index and the key's number stay matched.
 */
#include "game/config/AudioConfiguration.hpp"

#include "engine/assets/AssetReader.hpp"

namespace {

using ClipArray = std::vector<AudioConfiguration::AudioClip> AudioConfiguration::*;

// Element i is _clipsArray_i.
constexpr ClipArray kSoundArrays[AudioConfiguration::SoundArrayCount] = {
    &AudioConfiguration::_clipsArray_0,  &AudioConfiguration::_clipsArray_1,
    &AudioConfiguration::_clipsArray_2,  &AudioConfiguration::_clipsArray_3,
    &AudioConfiguration::_clipsArray_4,  &AudioConfiguration::_clipsArray_5,
    &AudioConfiguration::_clipsArray_6,  &AudioConfiguration::_clipsArray_7,
    &AudioConfiguration::_clipsArray_8,  &AudioConfiguration::_clipsArray_9,
    &AudioConfiguration::_clipsArray_10, &AudioConfiguration::_clipsArray_11,
    &AudioConfiguration::_clipsArray_12, &AudioConfiguration::_clipsArray_13,
    &AudioConfiguration::_clipsArray_14, &AudioConfiguration::_clipsArray_15,
    &AudioConfiguration::_clipsArray_16, &AudioConfiguration::_clipsArray_17,
    &AudioConfiguration::_clipsArray_18, &AudioConfiguration::_clipsArray_19,
};

} // namespace

const std::vector<AudioConfiguration::AudioClip>*
AudioConfiguration::GetSoundArray(int soundIndex) const {
    // Checked before the table is indexed: -1 and 20 give null, 19 is the last index that passes.
    if (soundIndex < 0 || soundIndex >= SoundArrayCount)
        return nullptr;
    // Points into this object, so the result lives no longer than the configuration. A list
    // without clips still gives a non-null pointer, to an empty vector.
    return &(this->*kSoundArrays[soundIndex]);
}

std::unique_ptr<engine::Asset> AudioConfiguration::Read(engine::AssetReader& in) {
    auto config = std::make_unique<AudioConfiguration>();
    for (int i = 0; i < SoundArrayCount; ++i)
        in.read("_clipsArray_" + std::to_string(i), config.get()->*kSoundArrays[i]);
    return config;
}
