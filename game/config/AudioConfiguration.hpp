#pragma once

#include "game/config/Configuration.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetReader;
}

// Named clip lists for sounds; a clip is the name of a sound file. The asset is read and checked,
// but the game plays none of its clips: its sounds are made by SoundSynth.
class AudioConfiguration : public Configuration {
public:
    using AudioClip = std::string;
    static constexpr const char* TypeName = "AudioConfiguration";
    static constexpr int SoundArrayCount = 20;

    std::vector<AudioClip> _clipsArray_0;
    std::vector<AudioClip> _clipsArray_1;
    std::vector<AudioClip> _clipsArray_2;
    std::vector<AudioClip> _clipsArray_3;
    std::vector<AudioClip> _clipsArray_4;
    std::vector<AudioClip> _clipsArray_5;
    std::vector<AudioClip> _clipsArray_6;
    std::vector<AudioClip> _clipsArray_7;
    std::vector<AudioClip> _clipsArray_8;
    std::vector<AudioClip> _clipsArray_9;
    std::vector<AudioClip> _clipsArray_10;
    std::vector<AudioClip> _clipsArray_11;
    std::vector<AudioClip> _clipsArray_12;
    std::vector<AudioClip> _clipsArray_13;
    std::vector<AudioClip> _clipsArray_14;
    std::vector<AudioClip> _clipsArray_15;
    std::vector<AudioClip> _clipsArray_16;
    std::vector<AudioClip> _clipsArray_17;
    std::vector<AudioClip> _clipsArray_18;
    std::vector<AudioClip> _clipsArray_19;

    [[nodiscard]] static AudioConfiguration* instance() { return s_instance.get(); }
    static void instance(AudioConfiguration* value) { s_instance.set(value); }

    // _clipsArray_<soundIndex> for 0 ... 19; nothing for any other index.
    [[nodiscard]] const std::vector<AudioClip>* GetSoundArray(int soundIndex) const;

    static std::unique_ptr<engine::Asset> Read(engine::AssetReader& in);

private:
    static inline InstanceCache<AudioConfiguration> s_instance;
};
