#pragma once

#include <GLES3/gl3.h>

#include "engine/render/PixelRect.hpp"

#include <glm/glm.hpp>

#include <span>

namespace engine {

// An off-screen picture the size of the window that outlives the swap, so a frame can redraw
// only the part that changed and copy the whole picture to the window afterwards. The
// window's own back buffer holds nothing useful after a swap.
class GlFrameTarget {
public:
    GlFrameTarget() = default;
    ~GlFrameTarget();
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    // Makes the target the size given and draws into it from now on. True when it still holds
    // the last picture drawn (same size as before), so drawing only a part of it is enough.
    bool bind(glm::ivec2 size);
    // Copies the picture, or only the given areas of it, to the window's back buffer and draws
    // into the window again.
    void present() const;
    void present(std::span<const PixelRect> areas) const;

private:
    void release();

    GLuint m_framebuffer = 0;
    GLuint m_color = 0;
    GLuint m_depth = 0;
    glm::ivec2 m_size{0};
};

} // namespace engine
