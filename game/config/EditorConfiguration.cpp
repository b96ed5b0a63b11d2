/*
 * Makes a default settings object and reads nothing from the asset.
 */
#include "game/config/EditorConfiguration.hpp"

#include "engine/assets/AssetReader.hpp"

std::unique_ptr<engine::Asset> EditorConfiguration::Read(engine::AssetReader&) {
    return std::make_unique<EditorConfiguration>();
}
