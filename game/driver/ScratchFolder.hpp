#pragma once

#include <string>

// A fresh, empty data folder for games nobody keeps (the autoplay bot's when it is given none,
// benchmarks), removed with its content when this goes. The game writes its save file after
// every move, so the folder lives in memory where the system offers that (/dev/shm): on a disk
// the writes, not the game, would set the pace. path() is empty when no folder could be made.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
