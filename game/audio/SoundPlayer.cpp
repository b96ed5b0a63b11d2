/*
 * Plays the game's sound effects, synthesising each clip the first time it is needed and keeping
 * it in m_clips for later calls. A request enters through Play, or through PlayIn when the caller
 * has only a scene; slotOf turns the sound and step into an index, and make builds the clip if
 * that slot is still empty. While enabled, the player also listens on the scene's bus for four
 * game messages.
 */
#include "game/audio/SoundPlayer.hpp"

#include "game/audio/SoundSynth.hpp"
#include "game/config/GameSettings.hpp"
#include "game/util/Message.hpp"

#include "engine/audio/AudioOutput.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Platform.hpp"

#include <algorithm>
#include <string>

namespace {

using Note = SoundSynth::Note;

constexpr float kGain = 0.5f;
// The chain climbs a major scale from A4, the merges a scale from C5 a little brighter.
constexpr float kSelectBase = 440.0f;
constexpr float kMergeBase = 523.25f;
constexpr std::array<float, 7> kMajorScale{0, 2, 4, 5, 7, 9, 11};

// The scale has seven notes, so the quotient counts whole octaves and the remainder picks the
// degree: step 9 gives octave 1 and degree 4, which is 12 + 4 = 16 semitones above base. The step
// must not be negative, since the cast to an unsigned index would pick an unrelated note.
float scaleStep(float base, int step) {
    const int octave = step / static_cast<int>(kMajorScale.size());
    const float degree = kMajorScale[static_cast<std::size_t>(step) % kMajorScale.size()];
    return SoundSynth::Semitones(base, 12.0f * static_cast<float>(octave) + degree);
}

// Slots run in three blocks: one per pitch for Select, one per pitch for Merge, then a single slot
// for each remaining sound, whose step is ignored. The highest is 2 * PitchSteps + 6, so m_clips
// needs at least 2 * PitchSteps + 7 entries. A new sound needs its own slot here and a case in
// make.
int slotOf(Sound sound, int step) {
    const int pitch = std::clamp(step, 0, SoundPlayer::PitchSteps - 1);
    switch (sound) {
    case Sound::Select:
        return pitch;
    case Sound::Merge:
        return SoundPlayer::PitchSteps + pitch;
    case Sound::CutBack:
        return 2 * SoundPlayer::PitchSteps;
    case Sound::Reject:
        return 2 * SoundPlayer::PitchSteps + 1;
    case Sound::Land:
        return 2 * SoundPlayer::PitchSteps + 2;
    case Sound::Win:
        return 2 * SoundPlayer::PitchSteps + 3;
    case Sound::Lose:
        return 2 * SoundPlayer::PitchSteps + 4;
    case Sound::AnotherTen:
        return 2 * SoundPlayer::PitchSteps + 5;
    case Sound::NewTile:
        return 2 * SoundPlayer::PitchSteps + 6;
    }
    return 0;
}

engine::AudioClip make(Sound sound, int pitch) {
    const std::string step = std::to_string(pitch);
    switch (sound) {
    case Sound::Select:
        return SoundSynth::Notes("select-" + step, {{scaleStep(kSelectBase, pitch), 0.07f}}, 0.2f);
    case Sound::Merge:
        return SoundSynth::Notes("merge-" + step, {{scaleStep(kMergeBase, pitch), 0.11f, 1.5f}},
                                 0.35f);
    case Sound::CutBack:
        return SoundSynth::Notes("cutback", {{660.0f, 0.08f, 0.7f}}, 0.2f);
    case Sound::Reject:
        return SoundSynth::Notes("reject", {{220.0f, 0.09f, 0.9f}, {165.0f, 0.14f, 0.9f}}, 0.6f);
    case Sound::Land:
        return SoundSynth::Notes("land", {{140.0f, 0.07f, 0.6f}}, 0.0f, 0.15f);
    case Sound::Win:
        return SoundSynth::Notes(
            "win", {{523.25f, 0.11f}, {659.25f, 0.11f}, {783.99f, 0.11f}, {1046.5f, 0.32f}}, 0.3f);
    case Sound::Lose:
        return SoundSynth::Notes("lose",
                                 {{392.0f, 0.16f}, {329.63f, 0.16f}, {261.63f, 0.4f, 0.94f}}, 0.3f);
    case Sound::AnotherTen:
        // The win's rising chord, quicker and lighter: play goes on.
        return SoundSynth::Notes("another-ten",
                                 {{659.25f, 0.08f}, {783.99f, 0.08f}, {1046.5f, 0.24f}}, 0.25f);
    case Sound::NewTile:
        // Higher than any before: a climb past the octave with a bright glide at the top.
        return SoundSynth::Notes(
            "new-tile",
            {{523.25f, 0.09f}, {783.99f, 0.09f}, {1046.5f, 0.09f}, {1318.5f, 0.3f, 1.06f}}, 0.35f);
    }
    return {};
}

} // namespace

void SoundPlayer::Play(Sound sound, int step) {
    engine::Platform* platform = scene().platform();
    engine::AudioOutput* output = platform ? platform->audio() : nullptr;
    // Checked on each call and before Clip, so a changed setting counts from the next sound and
    // nothing is synthesised while sound is off.
    if (!output || !GameSettings::SoundOn(platform->preferences()))
        return;
    output->play(Clip(sound, step), kGain);
}

// The first root carrying a player gets the sound; with none in the scene the call does nothing.
void SoundPlayer::PlayIn(engine::Scene& scene, Sound sound, int step) {
    // The player sits on a root object of its own: looking at the roots alone keeps a sound
    // from searching every tile of a large board.
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        if (SoundPlayer* player = scene.root(i).getComponent<SoundPlayer>()) {
            player->Play(sound, step);
            return;
        }
}

void SoundPlayer::onEnable() {
    scene().bus().addListener(Message::Win, this, &SoundPlayer::OnWin);
    scene().bus().addListener(Message::Fail, this, &SoundPlayer::OnFail);
    scene().bus().addListener(Message::AnotherTen, this, &SoundPlayer::OnAnotherTen);
    scene().bus().addListener(Message::NewHighestTile, this, &SoundPlayer::OnNewHighestTile);
}

// Mirrors onEnable pair for pair, so a listener added there needs its removal here.
void SoundPlayer::onDisable() {
    scene().bus().removeListener(Message::Win, this, &SoundPlayer::OnWin);
    scene().bus().removeListener(Message::Fail, this, &SoundPlayer::OnFail);
    scene().bus().removeListener(Message::AnotherTen, this, &SoundPlayer::OnAnotherTen);
    scene().bus().removeListener(Message::NewHighestTile, this, &SoundPlayer::OnNewHighestTile);
}

const engine::AudioClip& SoundPlayer::Clip(Sound sound, int step) {
    const int slot = slotOf(sound, step);
    std::optional<engine::AudioClip>& clip = m_clips[static_cast<std::size_t>(slot)];
    // The step is clamped just as in slotOf, so steps beyond the top share the last slot and its
    // pitch, whichever of them was asked for first.
    if (!clip)
        clip = make(sound, std::clamp(step, 0, PitchSteps - 1));
    return *clip;
}
