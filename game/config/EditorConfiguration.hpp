/*
 * Declares a configuration asset with no settings of its own, reached through a shared instance
 * per game that loads on first read and can be replaced through the setter.
 */
#pragma once

#include "game/config/Configuration.hpp"

#include <memory>

namespace engine {
class AssetReader;
}

// Settings for editing tools; it has none yet.
class EditorConfiguration : public Configuration {
public:
    static constexpr const char* TypeName = "EditorConfiguration";

    [[nodiscard]] static EditorConfiguration* Instance() { return s_instance.get(); }
    static void Instance(EditorConfiguration* value) { s_instance.set(value); }

    static std::unique_ptr<engine::Asset> Read(engine::AssetReader& in);

private:
    static inline InstanceCache<EditorConfiguration> s_instance;
};
