/*
 * Opens a path, inspects the open descriptor and reads its text into a string, turning a failure
 * into a status with a reason. readFile owns the descriptor and closes it after readOpen, which
 * can therefore return early without cleaning up. When the open itself fails, notOpened works from
 * errno instead.
 */
#include "engine/platform/ReadFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

FileText refused(std::string why) {
    return {FileText::Status::Refused, {}, std::move(why)};
}

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "not a regular file";
}

// Reads at most limit bytes; false on a read error.
bool readUpTo(int fd, std::size_t limit, std::string& text) {
    char buffer[1 << 16];
    while (text.size() < limit) {
        // With maxBytes 65536 the limit is 65537: after a full first read of 65536 bytes, the next
        // asks for just 1, so text never outgrows the limit.
        const std::size_t want = std::min(sizeof buffer, limit - text.size());
        const ssize_t got = ::read(fd, buffer, want);
        // A signal came before any byte was read, so the same read is simply tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

FileText readOpen(int fd, std::size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return refused(std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return refused(kindOf(info.st_mode) + ", not a file");
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return refused(tooLarge);
    FileText file;
    file.status = FileText::Status::Read;
    // One byte past the cap tells a file that grew since the check.
    if (!readUpTo(fd, maxBytes + 1, file.text))
        return refused(std::strerror(errno));
    if (file.text.size() > maxBytes)
        return refused(tooLarge);
    return file;
}

// Whether the folder that holds path can be opened.
bool folderOpens(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

FileText notOpened(const std::string& path) {
    // Copied first, since later calls may overwrite the errno that open() left.
    const int error = errno;
    // A missing parent folder gives ENOENT too, so it also counts as Missing.
    if (error == ENOENT)
        return {};
    FileText file = refused(std::strerror(error));
    // Only the status changes here; why keeps the error from opening the file itself.
    if (!folderOpens(path))
        file.status = FileText::Status::Unreachable;
    return file;
}

} // namespace

FileText readFile(const std::string& path, std::size_t maxBytes) {
    // O_NOCTTY keeps a terminal at this path from becoming the process's controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return notOpened(path);
    FileText file = readOpen(fd, maxBytes);
    ::close(fd);
    return file;
}

} // namespace engine
