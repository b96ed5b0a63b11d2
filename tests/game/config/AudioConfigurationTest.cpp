/*
 * Checks that a sound index leads to the clip array of the same number, and that an index outside
 * the arrays gives null instead of a neighbouring array.
 */
#include "game/config/AudioConfiguration.hpp"

#include "tests/support/ConfigurationFixture.hpp"

namespace {

using AudioConfigurationTest = ConfigurationFixture;

TEST_F(AudioConfigurationTest, EachIndexAnswersWithItsOwnArrayAndOthersWithNothing) {
    std::string json = R"({"type": "AudioConfiguration")";
    // Each array gets one clip named after its index, so two arrays swapped in the lookup would
    // show up as a wrong name.
    for (int i = 0; i < AudioConfiguration::SoundArrayCount; ++i)
        json += ", \"_clipsArray_" + std::to_string(i) + "\": [\"clip" + std::to_string(i) + "\"]";
    writeConfiguration("Audio", json + "}");
    const AudioConfiguration* audio = AudioConfiguration::instance();
    ASSERT_NE(audio, nullptr);
    for (int i = 0; i < AudioConfiguration::SoundArrayCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(audio->GetSoundArray(i), nullptr);
        EXPECT_EQ(*audio->GetSoundArray(i), std::vector<std::string>{"clip" + std::to_string(i)});
    }
    // Index 19 is the last valid one; the address shows that the member itself is returned, not a
    // copy.
    EXPECT_EQ(audio->GetSoundArray(19), &audio->_clipsArray_19);
    EXPECT_EQ(audio->GetSoundArray(20), nullptr);
    EXPECT_EQ(audio->GetSoundArray(-1), nullptr);
}

} // namespace
