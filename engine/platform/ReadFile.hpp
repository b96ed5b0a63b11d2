#pragma once

#include <cstddef>
#include <string>

namespace engine {

// What reading one file of the data folder or the assets gave.
struct FileText {
    enum class Status {
        Read,        // text holds the whole file
        Missing,     // nothing at the path (a first run)
        Refused,     // something is there that is not a readable regular file within the cap
        Unreachable, // the folder that should hold it cannot be searched (too long a name, no
                     // permission, a file on the way): nothing can be read or kept there
    };
    Status status = Status::Missing;
    std::string text;
    std::string why; // for Refused and Unreachable: "a directory, not a file", "larger than
                     // 65536 bytes", "File name too long", ...
};

// Reads the file at path if it is a regular file of at most maxBytes. It is opened without
// waiting (a FIFO gives no text and no hang) and checked on the open file, so what is read is
// what was checked; a link is followed, since reading through one harms nothing.
[[nodiscard]] FileText readFile(const std::string& path, std::size_t maxBytes);

} // namespace engine
