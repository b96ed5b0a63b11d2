#pragma once

#include "engine/render/Material.hpp"
#include "game/config/Configuration.hpp"

#include <memory>
#include <string>

namespace engine {
class AssetReader;
}

// The tile and hand templates and the colour of every value.
class AssetsConfiguration : public Configuration {
public:
    static constexpr const char* TypeName = "AssetsConfiguration";

    std::string HandPrefab;   // template name of the tutorial hand
    std::string NumberPrefab; // template name of the tile
    // Colors
    engine::Material NumberOld; // negative values that are not multiples of 10
    engine::Material Number1;
    engine::Material Number2;
    engine::Material Number3;
    engine::Material Number4;
    engine::Material Number5;
    engine::Material Number6;
    engine::Material Number7;
    engine::Material Number8;
    engine::Material Number9;
    engine::Material Number10; // multiples of 10, 0 included

    [[nodiscard]] static AssetsConfiguration* Instance() { return s_instance.get(); }
    static void Instance(AssetsConfiguration* value) { s_instance.set(value); }

    // The material of a value, by its remainder modulo 10 (which has the value's sign), taken
    // from the shared instance whichever object is asked, so tiles, chain line and badge agree.
    [[nodiscard]] const engine::Material& GetApropirateColor(int value) const;

    static std::unique_ptr<engine::Asset> Read(engine::AssetReader& in);

private:
    static inline InstanceCache<AssetsConfiguration> s_instance;
};
