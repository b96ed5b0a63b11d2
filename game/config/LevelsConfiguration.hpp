#pragma once

#include "game/config/Configuration.hpp"

#include <memory>
#include <vector>

namespace engine {
class AssetReader;
}

class TutorialLevelSO;

// The tutorial levels in the order of play.
class LevelsConfiguration : public Configuration {
public:
    static constexpr const char* TypeName = "LevelsConfiguration";

    // Stored as asset paths ("TutorialLevels/Chain"); the database owns the levels.
    std::vector<TutorialLevelSO*> AllLevels;
    int LevelRepeatStartIndex = 0; // first level of the cycle that repeats after the last one

    [[nodiscard]] static LevelsConfiguration* Instance() { return s_instance.get(); }
    static void Instance(LevelsConfiguration* value) { s_instance.set(value); }

    // The level for a progress count: levels before LevelRepeatStartIndex are played once, the
    // rest repeat in order. Needs 0 <= levelProgress and, past the end, a start inside the list.
    [[nodiscard]] TutorialLevelSO* GetReapitingLevel(int levelProgress) const;

    static std::unique_ptr<engine::Asset> Read(engine::AssetReader& in);

private:
    static inline InstanceCache<LevelsConfiguration> s_instance;
};
