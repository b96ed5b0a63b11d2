#pragma once

#include "engine/render/PixelRect.hpp"

#include <span>

namespace engine {

class RenderQueue;

// Draws a frame's draw lists. The GL backend draws them in a window; the null backend only
// counts, so everything above it runs without a display.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void draw(const RenderQueue& queue) = 0;
    // The next frame after the one drawn last, differing from it only inside `areas`: a
    // backend that keeps the last picture redraws those parts alone. baseChanged[i] tells
    // whether the base layer (RenderQueue::kOverLayerOrder) changed inside areas[i]; where it
    // did not, a backend that keeps a picture of the base layer draws only what lies over it.
    // The default draws everything.
    virtual void drawChanged(const RenderQueue& queue, std::span<const PixelRect> areas,
                             std::span<const bool> baseChanged) {
        (void)areas;
        (void)baseChanged;
        draw(queue);
    }
    // A first picture for a new window: the whole of it in the colour of the queue's backdrop
    // (the mean of its top and bottom), drawn without a shader, so it is there before the
    // shaders of the first whole frame are compiled. False when the backend draws no such
    // picture (then nothing is to be presented).
    virtual bool drawBackdrop(const RenderQueue& queue) {
        (void)queue;
        return false;
    }
    // Draw calls issued by the last draw().
    [[nodiscard]] virtual int drawCalls() const = 0;
};

} // namespace engine
