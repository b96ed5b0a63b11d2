#include "engine/platform/ReplaceFile.hpp"

#include "engine/platform/Log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// Creates the temporary file; it must be new, so that nothing planted at its name (a link to
// another file above all) is written through. A stale one that a cut write left, or anything
// else at the name but a folder, is removed first: unlinking a link removes the link only.
int createTemporary(const std::string& file) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(file.c_str(), kFlags, 0644);
    if (fd < 0 && errno == EEXIST && ::unlink(file.c_str()) == 0)
        fd = ::open(file.c_str(), kFlags, 0644);
    return fd;
}

// Writes the whole text, flushes it to the disk and closes the file; false when any of it did
// not reach the disk.
bool writeAll(int fd, std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    const bool flushed = rest.empty() && ::fsync(fd) == 0;
    return ::close(fd) == 0 && flushed;
}

// Flushes a folder's entries (a rename in it) to the disk.
bool flushFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0;
    return ::close(fd) == 0 && flushed;
}

} // namespace

bool replaceFile(const std::string& path, std::string_view text, std::string& why) {
    const std::string temporary = path + kReplacementSuffix;
    const int fd = createTemporary(temporary);
    if (fd < 0) {
        why = "cannot write \"" + temporary + "\" (" + std::strerror(errno) + ")";
        return false;
    }
    if (!writeAll(fd, text)) {
        why = "cannot write \"" + temporary + "\" (" + std::strerror(errno) + ")";
        ::unlink(temporary.c_str());
        return false;
    }
    // Renaming within one folder replaces the file in one step: a reader sees old or new.
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        ::unlink(temporary.c_str());
        why = ec.message();
        return false;
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!flushFolder(folder.empty() ? "." : folder))
        Log::error("\"" + path + "\" is written but its folder could not be flushed (" +
                   std::strerror(errno) + ")");
    return true;
}

} // namespace engine
