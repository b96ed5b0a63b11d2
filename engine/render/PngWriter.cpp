#include "engine/render/PngWriter.hpp"

#include "engine/platform/Log.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cassert>

namespace engine {

bool writePng(const std::string& path, glm::ivec2 size, std::span<const std::uint8_t> rgba) {
    assert(rgba.size() == static_cast<std::size_t>(size.x * size.y * 4) &&
           "writePng: the pixels do not fill the size");
    const int stride = size.x * 4;
    // Start at the last row and step backwards: the file gets the top row first.
    const std::uint8_t* top = rgba.data() + static_cast<std::ptrdiff_t>(stride * (size.y - 1));
    if (!stbi_write_png(path.c_str(), size.x, size.y, 4, top, -stride)) {
        Log::error("Screenshot: cannot write " + path);
        return false;
    }
    return true;
}

} // namespace engine
