#pragma once

#include "engine/tween/AnimationCurve.hpp"
#include "game/config/Configuration.hpp"

#include <glm/glm.hpp>

#include <memory>

namespace engine {
class AssetReader;
class Preferences;
class Random;
} // namespace engine

// Board size, value range and the timings of the board's animations.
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
    glm::ivec2 GridSize{0};     // (columns, rows) of a normal board
    glm::ivec2 RandRange{0};    // values of random tiles: [x, y)

    [[nodiscard]] static GameplayConfiguration* Instance() { return s_instance.get(); }
    static void Instance(GameplayConfiguration* value) { s_instance.set(value); }

    // A value from [RandRange.x, RandRange.y) drawn with the game's generator.
    [[nodiscard]] int Random(engine::Random& random) const;

    // Deletes the save files (deleteSaveFiles: the flow's PlayerProgressHelper::DeleteSaveFiles,
    // handed down) and every key of the preferences store (and stores the emptied store), then
    // logs "All data cleared!".
    void ClearAllGameFiles(engine::Preferences& preferences, void (*deleteSaveFiles)()) const;

    static std::unique_ptr<engine::Asset> Read(engine::AssetReader& in);

private:
    static inline InstanceCache<GameplayConfiguration> s_instance;
};
