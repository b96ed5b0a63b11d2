/*
 * Turns JSON files under a root folder into assets, each file read on first request and its result
 * kept under its path. A request passes through two stages: entry() reads and parses the file,
 * then build() hands the JSON to the reader registered for its "type". Readers must therefore be
 * registered before the first load of their type, since a failure is remembered and not tried
 * again. A reader is given this database as well, so loading one asset can load others before the
 * first is finished.
 */
#include "engine/assets/AssetDatabase.hpp"

#include "engine/assets/AssetReader.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/ReadFile.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

struct AssetDatabase::Entry {
    enum class State { Parsed, Building, Built, Failed };

    std::string path;
    std::filesystem::path file;
    State state = State::Failed;
    std::string type;
    nlohmann::json json; // dropped once the asset is built
    std::unique_ptr<Asset> asset;
};

AssetDatabase::AssetDatabase(std::filesystem::path root) : m_root(std::move(root)) {}

// Defined here, where Entry is a complete type, because destroying the entries' unique_ptrs needs
// its full definition.
AssetDatabase::~AssetDatabase() = default;

// Registering a name again replaces its reader; assets already built stay as they are.
void AssetDatabase::registerType(std::string typeName, Reader reader) {
    m_readers.insert_or_assign(std::move(typeName), std::move(reader));
}

// Fails the entry without a message, for when the cause lies in another asset; report() adds the
// message.
void AssetDatabase::drop(Entry& entry) {
    entry.state = Entry::State::Failed;
    entry.json = nullptr;
}

void AssetDatabase::report(Entry& entry, const std::string& why) {
    drop(entry);
    m_errors.push_back(entry.file.generic_string() + ": " + why);
    Log::error(m_errors.back());
}

AssetDatabase::Entry* AssetDatabase::entry(const std::string& path) {
    if (const auto it = m_entries.find(path); it != m_entries.end())
        return it->second.get();
    std::filesystem::path file = m_root / (path + ".json");
    FileText read = readFile(file.string(), kMaxFileBytes);
    // An absent asset is no error (the caller gets nothing) and is looked for again next time.
    if (read.status == FileText::Status::Missing)
        return nullptr;
    // Stored before the checks below, so a broken file is reported once and later requests find
    // the failed entry. Entries are held by pointer, so this reference stays good while nested
    // loads add more.
    Entry& e = *m_entries.emplace(path, std::make_unique<Entry>()).first->second;
    e.path = path;
    e.file = std::move(file);
    if (read.status == FileText::Status::Refused) {
        report(e, "cannot be read (" + read.why + ")");
        return &e;
    }
    // The last argument turns exceptions off: bad syntax gives a discarded value instead.
    e.json = nlohmann::json::parse(read.text, nullptr, false);
    if (e.json.is_discarded())
        report(e, "not valid JSON");
    else if (!e.json.is_object())
        report(e, "expected a JSON object with a \"type\" member");
    else if (const auto type = e.json.find("type"); type == e.json.end() || !type->is_string())
        report(e, "member \"type\": expected a string naming the asset's type");
    else {
        e.type = type->get<std::string>();
        e.state = Entry::State::Parsed;
    }
    return &e;
}

// Only a Parsed entry is worked on: a Built one returns the same asset again, a Failed or Building
// one null.
Asset* AssetDatabase::build(Entry& e) {
    if (e.state != Entry::State::Parsed)
        return e.state == Entry::State::Built ? e.asset.get() : nullptr;
    const auto reader = m_readers.find(e.type);
    if (reader == m_readers.end()) {
        report(e, "member \"type\": no reader for asset type \"" + e.type + "\"");
        return nullptr;
    }
    // Marked while it is read so that an asset that refers to itself fails instead of looping.
    e.state = Entry::State::Building;
    AssetReader fields(e.json, *this);
    // Read only to mark "type" as used, so that rejectUnreadMembers() does not object to it.
    std::string type;
    fields.read("type", type);
    std::unique_ptr<Asset> asset = reader->second(fields);
    fields.rejectUnreadMembers();
    if (fields.failedOnBrokenAsset()) {
        drop(e);
        return nullptr;
    }
    if (!fields.ok() || !asset) {
        report(e, fields.ok() ? "could not be made" : fields.error());
        return nullptr;
    }
    // Warnings are logged but not added to m_errors, and the asset is still built.
    for (const std::string& warning : fields.warnings())
        Log::error(e.file.generic_string() + ": " + warning);
    asset->m_assetPath = e.path;
    e.asset = std::move(asset);
    e.json = nullptr;
    e.state = Entry::State::Built;
    return e.asset.get();
}

std::vector<std::string> AssetDatabase::folderFiles(std::string_view folder) const {
    // With folder "tiles" the prefix is "tiles/": the file a.json gives "tiles/a", while an entry
    // "tiles/x/b" is left out as it lies in a subfolder.
    const std::string prefix = std::string(folder) + "/";
    std::vector<std::string> paths;
    // Every call that can fail is given an error code: a folder that cannot be listed (too
    // long a name, no permission) holds no assets rather than throwing.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(m_root / folder, ec), end; !ec && it != end;
         it.increment(ec))
        if (std::error_code kind; it->is_regular_file(kind) && it->path().extension() == ".json")
            paths.push_back(prefix + it->path().stem().string());
    // What was read stays listed even when its file has gone since.
    for (auto it = m_entries.lower_bound(prefix);
         it != m_entries.end() && it->first.starts_with(prefix); ++it)
        if (it->first.find('/', prefix.size()) == std::string::npos)
            paths.push_back(it->first);
    // A file both on disk and already read was added twice; sorting puts the copies side by side
    // for unique() and fixes the order of loading.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

// Parses every file in the folder to learn its type, so broken files of other types are reported
// too, but builds only those that match.
std::vector<Asset*> AssetDatabase::loadAll(std::string_view folder, std::string_view typeName) {
    std::vector<Asset*> assets;
    for (const std::string& path : folderFiles(folder)) {
        Entry* e = entry(path);
        if (!e || e->type != typeName)
            continue;
        if (Asset* asset = build(*e))
            assets.push_back(asset);
    }
    return assets;
}

// Never loads anything: false for a path not yet requested or with no file.
bool AssetDatabase::failed(std::string_view path) const {
    const auto it = m_entries.find(path);
    return it != m_entries.end() && it->second->state == Entry::State::Failed;
}

Asset* AssetDatabase::load(std::string_view path) {
    Entry* e = entry(std::string(path));
    return e ? build(*e) : nullptr;
}

// The load is finished before this returns, so the request already holds its asset, or null.
AssetRequest AssetDatabase::loadAsync(std::string_view path) {
    return {std::string(path), load(path)};
}

} // namespace engine
