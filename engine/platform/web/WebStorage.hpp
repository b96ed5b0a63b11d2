#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The data folder of the browser build: an in-memory folder that mirrors the page's IndexedDB.
// load() fills it from IndexedDB before the game starts; the game then reads and writes plain
// files, and flushIfChanged() copies the folder back once a write has finished (the game's
// writes are synchronous, so a copy that starts after a frame never sees half a file).
class WebStorage {
public:
    explicit WebStorage(std::string folder);
    WebStorage(const WebStorage&) = delete;
    WebStorage& operator=(const WebStorage&) = delete;

    // Mounts the folder and reads what IndexedDB holds into it; calls ready once that is done
    // (also when IndexedDB is not available: the folder then lives for this visit only).
    void load(std::function<void()> ready);
    // Starts copying the folder to IndexedDB when one of its files changed since the last copy.
    void flushIfChanged();
    // Starts a copy now (the page is being hidden or left).
    void flush();

    [[nodiscard]] const std::string& folder() const { return m_folder; }

private:
    struct FileStamp {
        std::string name;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modified = 0;
        bool operator==(const FileStamp&) const = default;
    };

    [[nodiscard]] std::vector<FileStamp> stamps() const;

    std::string m_folder;
    std::vector<FileStamp> m_flushed;
};

} // namespace engine
