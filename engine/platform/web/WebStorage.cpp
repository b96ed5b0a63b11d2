#include "engine/platform/web/WebStorage.hpp"

#include <emscripten.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

struct LoadRequest {
    std::function<void()> ready;
};

// Mounts IndexedDB's copy at the folder and reads it; tells the request when it is in.
// clang-format off
EM_JS(void, mountAndRead, (const char* folder, LoadRequest* request), {
    const path = UTF8ToString(folder);
    const done = (message) => {
        if (message)
            console.warn("Storage: " + message + "; the data lives for this visit only");
        _engine_web_storage_loaded(request);
    };
    try {
        FS.mkdirTree(path);
        if (typeof indexedDB === "undefined")
            return done("IndexedDB is not available");
        FS.mount(IDBFS, {}, path);
        FS.syncfs(true, (error) => done(error ? String(error) : ""));
    } catch (error) {
        done(String(error));
    }
});

// One copy to IndexedDB at a time: a request during a copy runs once the copy is done. The
// page waits for the copies to end by adding a callback to Module.numchainStorage.idle.
EM_JS(void, writeBack, (), {
    const state = Module.numchainStorage ||
                  (Module.numchainStorage = {busy: false, again: false, idle: []});
    if (state.busy) {
        state.again = true;
        return;
    }
    const run = () => {
        state.busy = true;
        state.again = false;
        FS.syncfs(false, (error) => {
            state.busy = false;
            if (error)
                console.error("Storage: cannot write to IndexedDB: " + error);
            if (state.again)
                return run();
            state.idle.splice(0).forEach((done) => done());
        });
    };
    run();
});
// clang-format on

} // namespace

WebStorage::WebStorage(std::string folder) : m_folder(std::move(folder)) {}

void WebStorage::load(std::function<void()> ready) {
    mountAndRead(m_folder.c_str(), new LoadRequest{std::move(ready)});
}

void WebStorage::flushIfChanged() {
    std::vector<FileStamp> now = stamps();
    if (now == m_flushed)
        return;
    m_flushed = std::move(now);
    writeBack();
}

void WebStorage::flush() {
    m_flushed = stamps();
    writeBack();
}

// A write goes through a new file that replaces the old one, so the inode tells a rewrite
// apart even within the clock's resolution.
std::vector<WebStorage::FileStamp> WebStorage::stamps() const {
    std::vector<FileStamp> result;
    DIR* dir = opendir(m_folder.c_str());
    if (!dir)
        return result;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat info {};
        if (name == "." || name == ".." || stat((m_folder + "/" + name).c_str(), &info) != 0)
            continue;
        result.push_back({name, static_cast<std::uint64_t>(info.st_ino),
                          static_cast<std::int64_t>(info.st_size),
                          static_cast<std::int64_t>(info.st_mtime)});
    }
    closedir(dir);
    std::sort(result.begin(), result.end(),
              [](const FileStamp& a, const FileStamp& b) { return a.name < b.name; });
    return result;
}

} // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void engine_web_storage_loaded(engine::LoadRequest* request) {
    const std::unique_ptr<engine::LoadRequest> owned(request);
    owned->ready();
}
