#pragma once

namespace engine {

class RenderQueue;

// Draws a frame's draw lists. The GL backend draws them in a window; the null backend only
// counts, so everything above it runs without a display.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void draw(const RenderQueue& queue) = 0;
    // Draw calls issued by the last draw().
    [[nodiscard]] virtual int drawCalls() const = 0;
};

} // namespace engine
