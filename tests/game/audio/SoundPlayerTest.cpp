/*
 * Plays the real game headlessly and compares the names of the clips it played with the order a
 * move should give, then checks the note synthesiser by itself. The game tests put known tiles on
 * the board, empty the audio record once the board is in place, make a pointer gesture, let the
 * game settle and read the record. Reading also empties it, so each stretch of play can be looked
 * at only once.
 */
#include "game/audio/SoundPlayer.hpp"

#include "game/audio/SoundSynth.hpp"
#include "game/config/GameSettings.hpp"

#include "engine/platform/HeadlessPlatform.hpp"

#include "tests/game/GameFixture.hpp"

#include <algorithm>
#include <cmath>

namespace {

// What a player hears while playing, read from the headless platform's record of the clips
// that would have played.
class SoundPlayerTest : public GameFixture {
protected:
    [[nodiscard]] std::vector<std::string> heard() {
        const auto& played = platform().recordedAudio().played();
        std::vector<std::string> names(played.begin(), played.end());
        forgetHeard();
        return names;
    }
    void forgetHeard() { platform().recordedAudio().clear(); }
    // quietBoard(5) holds 5 to 8, so the 3s can chain only with each other: (0, 0) beside (1, 0),
    // and (2, 1) on its diagonal. The record is emptied last, which drops the sounds of the game's
    // start.
    void threeThrees() {
        settle();
        Rows rows = quietBoard(5);
        put(rows, {0, 0}, 3);
        put(rows, {1, 0}, 3);
        put(rows, {2, 1}, 3);
        setBoard(rows);
        forgetHeard();
    }
};

TEST_F(SoundPlayerTest, AChainRisesInPitchCutsBackAndMergesStepByStep) {
    threeThrees();
    press({0, 0});
    moveTo({1, 0});
    moveTo({2, 1});
    moveTo({1, 0}); // back to the second tile: the third leaves the chain
    moveTo({2, 1});
    release();
    settle();
    const std::vector<std::string> expected = {"select-0", "select-1", "select-2", "cutback",
                                               "select-2", "merge-0",  "merge-1"};
    std::vector<std::string> got = heard();
    std::vector<std::string> lands;
    std::copy_if(got.begin(), got.end(), std::back_inserter(lands),
                 [](const std::string& n) { return n == "land"; });
    // Landings are counted apart, so the expected order does not depend on where they fall among
    // the merges.
    std::erase(got, "land");
    got.resize(std::min(got.size(), expected.size())); // the board may be lost after the move
    EXPECT_EQ(got, expected);
    EXPECT_EQ(lands.size(), 2u) << "one landing a refilled column";
}

TEST_F(SoundPlayerTest, ARejectedChainBuzzes) {
    threeThrees();
    drag({{0, 0}, {1, 0}});
    settle();
    EXPECT_EQ(heard(), (std::vector<std::string>{"select-0", "select-1", "reject"}));
}

TEST_F(SoundPlayerTest, ALoneOneSoundsLikeAMerge) {
    settle();
    Rows rows = quietBoard(5);
    put(rows, {0, 0}, 1);
    put(rows, {4, 5}, 1); // a second 1, so the board keeps a move
    setBoard(rows);
    forgetHeard();
    drag({{0, 0}});
    settle();
    const std::vector<std::string> got = heard();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 2),
              (std::vector<std::string>{"select-0", "merge-0"}));
}

TEST_F(SoundPlayerTest, SoundOffSilencesEverythingAndVibrationOffEveryImpulse) {
    GameSettings::SetSoundOn(platform().preferences(), false);
    GameSettings::SetVibrationOn(platform().preferences(), false);
    restartGame(); // the settings are read back from the store
    threeThrees();
    // threeThrees() empties only the audio record, so impulses recorded before the drag are
    // dropped here.
    platform().clearHaptics();
    drag({{0, 0}, {1, 0}, {2, 1}});
    settle();
    EXPECT_TRUE(heard().empty());
    EXPECT_TRUE(platform().haptics().empty());
}

TEST(SoundSynthTest, NotesAreAsLongAsAskedStayInRangeAndEndSilent) {
    const engine::AudioClip clip =
        SoundSynth::Notes("two", {{440.0f, 0.1f}, {660.0f, 0.05f, 0.5f}}, 0.3f, 0.1f);
    // The notes lie end to end: 0.1 s and 0.05 s make 0.15 s of samples.
    EXPECT_EQ(clip.samples.size(), static_cast<std::size_t>(0.15f * SoundSynth::SampleRate));
    EXPECT_TRUE(std::all_of(clip.samples.begin(), clip.samples.end(),
                            [](float s) { return std::abs(s) <= 1.0f; }));
    EXPECT_LT(std::abs(clip.samples.back()), 0.01f) << "a click at the end";
    EXPECT_GT(*std::max_element(clip.samples.begin(), clip.samples.end()), 0.2f) << "inaudible";
}

} // namespace
