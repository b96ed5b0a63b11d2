#pragma once

#include "engine/assets/Asset.hpp"
#include "engine/assets/AssetRequest.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetReader;

// Loads JSON assets from a folder tree. Each file is one asset: an object whose "type" member
// names its type and whose other members are the asset's fields by their names. The game
// registers one reader per type name. Assets are addressed by their path below the root
// without ".json" ("_Configuration/Gameplay").
//
// Every file is read at most once: the database keeps what it made (and what it could not make)
// for as long as it lives; a folder is listed again on each request, so files added later are
// found. A file it cannot read, or whose members do not fit, is left out and
// reported once, as one line naming the file and the member (see errors()). A file that fails
// only because an asset it names is broken is left out without a line of its own: the broken
// asset's line says what to fix, and a second line would only repeat it.
class AssetDatabase {
public:
    // Makes the asset from the reader's object; AssetReader::fail says what does not fit.
    using Reader = std::function<std::unique_ptr<Asset>(AssetReader&)>;
    // The largest file read as an asset: a 200 x 200 tutorial board is about 200 KB of JSON.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    explicit AssetDatabase(std::filesystem::path root);
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;
    ~AssetDatabase();

    void registerType(std::string typeName, Reader reader);

    // Every asset of the type directly in the folder, in the order of the file names (byte
    // order, so the same on every system). A missing folder holds no assets.
    [[nodiscard]] std::vector<Asset*> loadAll(std::string_view folder, std::string_view typeName);
    // The asset at path, or nothing when there is no such file or it cannot be read.
    [[nodiscard]] Asset* load(std::string_view path);
    [[nodiscard]] AssetRequest loadAsync(std::string_view path);

    // One line per file that could not be made into an asset, in the order they were found.
    [[nodiscard]] const std::vector<std::string>& errors() const { return m_errors; }
    // True when the file at path was found and could not be made into an asset (the log has
    // said why, on the file's own line or on that of the broken asset it names).
    [[nodiscard]] bool failed(std::string_view path) const;
    [[nodiscard]] const std::filesystem::path& root() const { return m_root; }

private:
    struct Entry;

    [[nodiscard]] Entry* entry(const std::string& path);
    [[nodiscard]] Asset* build(Entry& entry);
    // The asset paths directly in the folder, in name order: its files and what was read there.
    [[nodiscard]] std::vector<std::string> folderFiles(std::string_view folder) const;
    static void drop(Entry& entry);
    void report(Entry& entry, const std::string& why);

    std::filesystem::path m_root;
    std::map<std::string, Reader, std::less<>> m_readers;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> m_entries;
    std::vector<std::string> m_errors;
};

} // namespace engine
