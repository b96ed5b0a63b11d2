// One asset file per input, read as a configuration asset and as a tutorial level: its "type"
// member picks the reader, as it does for the designer's files.
#include "tests/fuzz/FuzzFolder.hpp"

#include "engine/platform/Log.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/config/AudioConfiguration.hpp"
#include "game/config/Configuration.hpp"
#include "game/config/EditorConfiguration.hpp"
#include "game/config/GUIConfiguration.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/config/LevelsConfiguration.hpp"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzFolder assets("assets");
    // The readers' error lines go nowhere; setSink hands back the sink it replaces.
    static const engine::Log::Sink previousSink =
        engine::Log::setSink([](auto, std::string_view) {});
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    assets.clear();
    assets.write("_Configuration/Asset.json", text);
    // A level list names this file; a level names nothing.
    assets.write("TutorialLevels/Level.json", text);
    Configuration::SetAssetsFolder(assets.path());
    (void)AssetsConfiguration::Instance();
    (void)AudioConfiguration::instance();
    (void)EditorConfiguration::Instance();
    (void)GameplayConfiguration::Instance();
    (void)GUIConfiguration::Instance();
    (void)LevelsConfiguration::Instance();
    (void)Configuration::Database().load("TutorialLevels/Level");
    return 0;
}
