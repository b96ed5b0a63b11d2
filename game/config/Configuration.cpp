/*
 * Keeps one asset loader per running game and finds assets by type in it. The database is built on
 * first need, with a reader registered for each configuration class. Dropping it raises a count,
 * and the cached instance pointers compare that count with their own to learn that they must load
 * again.
 */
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

// A game's loader: where its assets are, what it has loaded, and how often it dropped that.
struct Store {
    Store() = default;
    explicit Store(engine::Context& context) {
        // Only the folder is taken over from the starter. The database and the count start fresh,
        // so each game loads its own assets.
        if (const Store* starter = context.starter<Store>())
            folder = starter->folder;
    }

    std::filesystem::path folder = "assets";
    std::unique_ptr<engine::AssetDatabase> database;
    // Starts at 1 because a new cache entry holds 0, so the two differ until the first load.
    unsigned generation = 1;
};

Store& store() {
    return engine::Context::current().get<Store>();
}

template <class T> void addReader(engine::AssetDatabase& database) {
    database.registerType(T::TypeName, &T::Read);
}

} // namespace

void Configuration::SetAssetsFolder(std::filesystem::path root) {
    store().folder = std::move(root);
    // The existing database was built on the former folder, so it has to go; the next Database
    // call builds one on the new folder.
    ClearCaches();
}

void Configuration::ClearCaches() {
    Store& s = store();
    s.database.reset();
    ++s.generation;
}

unsigned Configuration::Generation() {
    return store().generation;
}

engine::AssetDatabase& Configuration::Database() {
    Store& s = store();
    if (!s.database) {
        s.database = std::make_unique<engine::AssetDatabase>(s.folder);
        addReader<AssetsConfiguration>(*s.database);
        addReader<AudioConfiguration>(*s.database);
        addReader<EditorConfiguration>(*s.database);
        addReader<GameplayConfiguration>(*s.database);
        addReader<GUIConfiguration>(*s.database);
        addReader<LevelsConfiguration>(*s.database);
        addReader<TutorialLevelSO>(*s.database);
    }
    return *s.database;
}

Configuration* Configuration::Load(std::string_view typeName) {
    const auto assets = Database().loadAll(Folder, typeName);
    return assets.empty() ? nullptr : dynamic_cast<Configuration*>(assets.front());
}

std::string Configuration::AssetPath(std::string_view className) {
    std::string name(className);
    const std::string_view word = "Configuration";
    // Each erase shortens the name, so the loop ends once no occurrence is left:
    // "AudioConfiguration" gives "_Configuration/Audio".
    for (auto at = name.find(word); at != std::string::npos; at = name.find(word))
        name.erase(at, word.size());
    return std::string(Folder) + "/" + name;
}
