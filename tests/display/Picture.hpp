#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

// A PNG read back for pixel checks, as 8-bit RGBA.
struct Picture {
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, nullptr};

    // Empty (no pixels) when the file cannot be read as an image.
    [[nodiscard]] static Picture load(const std::string& path);

    // Colour at a screen point (origin bottom left, as the engine counts).
    [[nodiscard]] glm::ivec3 at(glm::vec2 p) const;
};
