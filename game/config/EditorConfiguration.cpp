#include "game/config/EditorConfiguration.hpp"

#include "engine/assets/AssetReader.hpp"

namespace game {

std::unique_ptr<engine::Asset> EditorConfiguration::Read(engine::AssetReader&) {
    return std::make_unique<EditorConfiguration>();
}

} // namespace game
