/*
 * Decodes an image to four channels whatever the file holds, and hands the buffer to a pointer
 * that frees it with stb_image's own function.
 */
#include "tests/display/Picture.hpp"

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

Picture Picture::load(const std::string& path) {
    Picture p;
    int channels = 0;
    p.pixels = {stbi_load(path.c_str(), &p.width, &p.height, &channels, 4), stbi_image_free};
    return p;
}

glm::ivec3 Picture::at(glm::vec2 p) const {
    const int x = static_cast<int>(p.x);
    // Rows are stored from the top, so y 0 reads row height - 1.
    const int y = height - 1 - static_cast<int>(p.y);
    const unsigned char* c = pixels.get() + (y * width + x) * 4;
    return {c[0], c[1], c[2]};
}
