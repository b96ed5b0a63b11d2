#pragma once

#include "engine/tween/AnimationCurve.hpp"
#include "game/config/Configuration.hpp"
#include "game/config/GameMode.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class AssetReader;
class Preferences;
class Random;
} // namespace engine

// The modes of normal play (each a board size and a value range) and the timings of the board's
// animations.
class GameplayConfiguration : public Configuration {
public:
    static constexpr const char* TypeName = "GameplayConfiguration";

    // Animations Settings
    engine::AnimationCurve NumbersFallDown;    // easing of tiles falling into emptied cells
    float NumbersFallDownTime = 0.0f;          // seconds
    engine::AnimationCurve NewNumbersFallDown; // easing of new tiles dropping onto the board
    float NewNumbersFallDownTime = 0.0f;       // seconds
    float MergeTime = 0.0f;                    // seconds per merge step
    // Grid Settings
    glm::vec3 lineOffset{0.0f}; // added to each chain tile's position for the chain line
    // The boards of normal play, in the order the new-game panel offers them; one is Classic.
    std::vector<GameMode> Modes;

    // A game can be asked for in at most this many modes (a button each on the new-game panel).
    static constexpr std::size_t MaxModes = 5;

    [[nodiscard]] static GameplayConfiguration* Instance() { return s_instance.get(); }
    static void Instance(GameplayConfiguration* value) { s_instance.set(value); }

    // The mode of that name, or Classic when there is none (a name from an older store).
    [[nodiscard]] const GameMode& Mode(std::string_view name) const;
    [[nodiscard]] GameMode& Mode(std::string_view name);
    [[nodiscard]] bool HasMode(std::string_view name) const;

    // A value from the Classic mode's RandRange drawn with the game's generator.
    [[nodiscard]] int Random(engine::Random& random) const;

    // Deletes the save files (deleteSaveFiles: the flow's PlayerProgressHelper::DeleteSaveFiles,
    // handed down) and every key of the preferences store (and stores the emptied store), then
    // logs "All data cleared!".
    void ClearAllGameFiles(engine::Preferences& preferences, void (*deleteSaveFiles)()) const;

    static std::unique_ptr<engine::Asset> Read(engine::AssetReader& in);

private:
    static inline InstanceCache<GameplayConfiguration> s_instance;
};
