#pragma once

#include <GLES3/gl3.h>

#include "engine/render/PixelRect.hpp"

#include <glm/glm.hpp>

#include <span>

namespace engine {

// An off-screen picture that outlives the frame: the whole frame, for a window whose own back
// buffer holds nothing useful after a swap, or the base layer alone, to copy back where only
// what lies over it changed.
class GlFrameTarget {
public:
    // depth: the picture has a depth buffer of its own, so it can be drawn into.
    explicit GlFrameTarget(bool depth) : m_hasDepth(depth) {}
    ~GlFrameTarget();
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    // Makes the picture the size given. True when it already was, so it still holds what was
    // drawn into it; after a new size it holds nothing yet, and is bound for drawing.
    bool resize(glm::ivec2 size);
    [[nodiscard]] GLuint framebuffer() const { return m_framebuffer; }

    // Copies the areas from one framebuffer to the same places of another (0: the window's
    // back buffer), outside any scissor, and leaves the destination bound for drawing.
    static void copy(GLuint from, GLuint to, std::span<const PixelRect> areas);

private:
    void release();

    bool m_hasDepth;
    GLuint m_framebuffer = 0;
    GLuint m_color = 0;
    GLuint m_depth = 0;
    glm::ivec2 m_size{0};
};

} // namespace engine
