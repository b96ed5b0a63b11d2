#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Writes RGBA pixels given bottom row first (as a framebuffer reads back) to a PNG file, top
// row first as pictures are stored. False, with the reason logged, when the file cannot be
// written.
bool writePng(const std::string& path, glm::ivec2 size, std::span<const std::uint8_t> rgba);

} // namespace engine
