#pragma once

#include "engine/assets/Asset.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/context/Context.hpp"

#include <filesystem>
#include <string>
#include <string_view>

// Base of the configuration assets: one shared instance per class and game, found by type in the
// game's assets folder "_Configuration" on first use and kept for the rest of the run. "The
// game" is the running one (engine::Context::current()); a game starts with the assets folder
// of the code that started it.
class Configuration : public engine::Asset {
public:
    static constexpr std::string_view Folder = "_Configuration";

    // Points the game's loader at an assets folder (the one holding "_Configuration") and drops
    // every asset the game loaded and every Instance cache of the game. Pointers into the old
    // assets dangle afterwards, so this is for start-up and for tests.
    static void SetAssetsFolder(std::filesystem::path root);
    // Drops every asset the game loaded and its Instance caches; the next reads load again.
    static void ClearCaches();
    // The loader behind every Instance, made on first use with a reader for each asset class.
    [[nodiscard]] static engine::AssetDatabase& Database();

    // The first asset of class T in "_Configuration", in file-name order; nothing when none.
    template <class T> [[nodiscard]] static T* Load();
    // The same search by type name; the first asset counts only if it is a Configuration.
    [[nodiscard]] static Configuration* Load(std::string_view typeName);
    // Loads "_Configuration/" + T's class name without "Configuration" ("_Configuration/GUI").
    template <class T> [[nodiscard]] static engine::AssetRequest LoadAsync();
    // That path for a class name: where the shipped assets keep the class's asset.
    [[nodiscard]] static std::string AssetPath(std::string_view className);

protected:
    // The shared instance of one class in the running game. It is filled by Load on the first
    // read, kept, and read again after ClearCaches or while no asset was found.
    template <class T> class InstanceCache {
    public:
        [[nodiscard]] T* get() {
            Cached& cached = engine::Context::current().get<Cached>();
            if (!cached.value || cached.generation != Generation()) {
                cached.value = Load<T>();
                cached.generation = Generation();
            }
            return cached.value;
        }
        void set(T* value) { engine::Context::current().get<Cached>() = {value, Generation()}; }

    private:
        struct Cached {
            T* value = nullptr;
            unsigned generation = 0;
        };
    };

private:
    // The running game's count of ClearCaches, so that every InstanceCache knows its pointer is
    // stale.
    [[nodiscard]] static unsigned Generation();
};

template <class T> T* Configuration::Load() {
    const auto assets = Database().loadAll(Folder, T::TypeName);
    return assets.empty() ? nullptr : dynamic_cast<T*>(assets.front());
}

template <class T> engine::AssetRequest Configuration::LoadAsync() {
    return Database().loadAsync(AssetPath(T::TypeName));
}
