/*
 * Picks a data folder from the environment without touching the disk, and creates a folder on
 * request, reporting failure through the log and the return value.
 */
#include "engine/platform/DataFolder.hpp"

#include "engine/platform/Log.hpp"

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {

constexpr const char* kFolderName = "numchain";

// Set and non-empty; relative XDG paths are to be ignored, so callers check that themselves.
const char* environment(const char* name) {
    const char* value = std::getenv(name);
    // An empty HOME counts as unset, so the lookup falls through to the plain folder name.
    return value && *value ? value : nullptr;
}

} // namespace

std::string defaultDataFolder() {
    namespace fs = std::filesystem;
    if (const char* xdg = environment("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / kFolderName).string();
    if (const char* home = environment("HOME"))
        return (fs::path(home) / ".local" / "share" / kFolderName).string();
    return kFolderName;
}

bool ensureFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The order matters: is_directory resets error, so it runs only when create_directories
    // reported none, and the message below keeps the first cause.
    if (error || !std::filesystem::is_directory(path, error)) {
        Log::error("DataFolder: cannot create " + path +
                   (error ? ": " + error.message() : std::string(": a file is in the way")) +
                   "; the game goes on without keeping its settings and record");
        return false;
    }
    return true;
}

} // namespace engine
