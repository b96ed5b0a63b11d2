/*
 * Picks a parent folder, lets mkdtemp create a uniquely named folder in it, and keeps the path
 * only on success, so the destructor removes nothing when creation failed.
 */
#include "game/driver/ScratchFolder.hpp"

#include "engine/platform/Log.hpp"

#include <cstdlib>
#include <filesystem>

ScratchFolder::ScratchFolder() {
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path parent = std::filesystem::is_directory(memory, error)
                                             ? memory
                                             : std::filesystem::temp_directory_path(error);
    // mkdtemp overwrites the six X's in place, so the text must be a writable string; afterwards
    // it holds the real path.
    std::string pattern = (parent / "numchain-scratch-XXXXXX").string();
    if (::mkdtemp(pattern.data()))
        m_path = pattern;
    else
        engine::Log::error("ScratchFolder: cannot create " + pattern);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ignored);
}
