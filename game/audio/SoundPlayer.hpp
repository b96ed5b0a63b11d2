#pragma once

#include "game/audio/Sound.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"

#include <array>
#include <optional>

namespace engine {
class Scene;
}

// Plays the game's sound effects through the platform's audio output while the player's sound
// setting is on. Each clip is made the first time it is wanted and kept while the player
// lives. The win and lose sounds follow "Win" and "Fail", the goals' sounds "AnotherTen" and
// "NewHighestTile"; the board's code asks for the others.
class SoundPlayer : public engine::Component {
public:
    // Steps of rising pitch for chain tiles and merge steps; later ones repeat the highest.
    static constexpr int PitchSteps = 12;

    // step: the tile's place in the chain or the merge step, 0 for the first of either.
    void Play(Sound sound, int step = 0);
    // Through the scene's player; nothing when the scene has none.
    static void PlayIn(engine::Scene& scene, Sound sound, int step = 0);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    static constexpr int kSlots = 2 * PitchSteps + 7;

    void OnWin() { Play(Sound::Win); }
    void OnFail() { Play(Sound::Lose); }
    void OnAnotherTen() { Play(Sound::AnotherTen); }
    void OnNewHighestTile(int) { Play(Sound::NewTile); }
    [[nodiscard]] const engine::AudioClip& Clip(Sound sound, int step);

    std::array<std::optional<engine::AudioClip>, kSlots> m_clips;
};
