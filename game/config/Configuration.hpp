#pragma once

#include "engine/assets/Asset.hpp"
#include "engine/assets/AssetDatabase.hpp"

#include <filesystem>
#include <string>
#include <string_view>

// Base of the configuration assets: one shared instance per class, found by type in the assets
// folder "_Configuration" on first use and kept for the rest of the run.
class Configuration : public engine::Asset {
public:
    static constexpr std::string_view Folder = "_Configuration";

    // Points the loader at an assets folder (the one holding "_Configuration") and drops every
    // loaded asset and every Instance cache. Pointers into the old assets dangle afterwards, so
    // this is for start-up and for tests that run many games in one process.
    static void SetAssetsFolder(std::filesystem::path root);
    // Drops every loaded asset and every Instance cache; the next reads load again.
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
    // The shared instance of one class. It is filled by Load on the first read, kept, and read
    // again after ClearCaches or while no asset was found.
    template <class T> class InstanceCache {
    public:
        [[nodiscard]] T* get() {
            if (!m_value || m_generation != s_generation) {
                m_value = Load<T>();
                m_generation = s_generation;
            }
            return m_value;
        }
        void set(T* value) {
            m_value = value;
            m_generation = s_generation;
        }

    private:
        T* m_value = nullptr;
        unsigned m_generation = 0;
    };

private:
    // Bumped by ClearCaches so that every InstanceCache knows its pointer is stale.
    static inline unsigned s_generation = 1;
};

template <class T> T* Configuration::Load() {
    const auto assets = Database().loadAll(Folder, T::TypeName);
    return assets.empty() ? nullptr : dynamic_cast<T*>(assets.front());
}

template <class T> engine::AssetRequest Configuration::LoadAsync() {
    return Database().loadAsync(AssetPath(T::TypeName));
}
