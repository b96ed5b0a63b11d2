#pragma once

namespace engine {

// A rectangle of whole pixels, origin at the bottom left of the screen.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

} // namespace engine
