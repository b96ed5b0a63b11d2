#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Damaged files moved aside rather than lost: "file" is kept as "file.corrupt-<UTC time>", and
// only the newest few such copies of one file stay. A copy is never overwritten.
class KeptCopies {
public:
    static constexpr const char* kSuffix = ".corrupt";
    // How many kept copies of one file stay; the oldest go when a new one is kept.
    static constexpr int kKept = 5;

    // Moves what lies at path (a file, or whatever stands in its place) aside under a name of
    // its own; the kept path, or nothing with why set when it could not be moved.
    static std::optional<std::string> keep(const std::string& path, std::string& why);
    // The kept copies of path, oldest first (a copy kept by older builds as "file.corrupt"
    // comes first).
    [[nodiscard]] static std::vector<std::string> list(const std::string& path);
    // Removes every kept copy of path.
    static void removeAll(const std::string& path);
};

} // namespace engine
