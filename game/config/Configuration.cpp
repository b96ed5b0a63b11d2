#include "game/config/Configuration.hpp"

#include "game/config/AssetsConfiguration.hpp"
#include "game/config/AudioConfiguration.hpp"
#include "game/config/EditorConfiguration.hpp"
#include "game/config/GUIConfiguration.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/config/LevelsConfiguration.hpp"
#include "game/config/TutorialLevelSO.hpp"

#include <memory>

namespace {

std::filesystem::path g_assetsFolder = "assets";
std::unique_ptr<engine::AssetDatabase> g_database;

template <class T> void addReader(engine::AssetDatabase& database) {
    database.registerType(T::TypeName, &T::Read);
}

} // namespace

void Configuration::SetAssetsFolder(std::filesystem::path root) {
    g_assetsFolder = std::move(root);
    ClearCaches();
}

void Configuration::ClearCaches() {
    g_database.reset();
    ++s_generation;
}

engine::AssetDatabase& Configuration::Database() {
    if (!g_database) {
        g_database = std::make_unique<engine::AssetDatabase>(g_assetsFolder);
        addReader<AssetsConfiguration>(*g_database);
        addReader<AudioConfiguration>(*g_database);
        addReader<EditorConfiguration>(*g_database);
        addReader<GameplayConfiguration>(*g_database);
        addReader<GUIConfiguration>(*g_database);
        addReader<LevelsConfiguration>(*g_database);
        addReader<TutorialLevelSO>(*g_database);
    }
    return *g_database;
}

Configuration* Configuration::Load(std::string_view typeName) {
    const auto assets = Database().loadAll(Folder, typeName);
    return assets.empty() ? nullptr : dynamic_cast<Configuration*>(assets.front());
}

std::string Configuration::AssetPath(std::string_view className) {
    std::string name(className);
    const std::string_view word = "Configuration";
    for (auto at = name.find(word); at != std::string::npos; at = name.find(word))
        name.erase(at, word.size());
    return std::string(Folder) + "/" + name;
}
