#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where replaceFile writes the new text before it takes the file's place.
inline constexpr const char* kReplacementSuffix = ".tmp";

// Replaces the file's whole text so that a crash or a power cut leaves the old text or the new
// one, never an empty or half-written file: the text goes to path + kReplacementSuffix and is
// flushed to the disk, that file is renamed over path, and the folder's new entry is flushed
// too. False, with why set and the old file untouched, when the text did not reach its place; a
// folder that could not be flushed is logged, and the file counts as replaced.
bool replaceFile(const std::string& path, std::string_view text, std::string& why);

} // namespace engine
