/*
 * Keeps a picture in renderbuffers behind a framebuffer object and copies rectangles between
 * framebuffers. The resize method makes the storage anew when the size differs, and release frees
 * it.
 */
#include "engine/render/gl/GlFrameTarget.hpp"

namespace engine {

GlFrameTarget::~GlFrameTarget() {
    release();
}

void GlFrameTarget::release() {
    // Deleting the name 0 does nothing in GL, so this also works before the first resize and
    // without a depth buffer.
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_color);
    glDeleteRenderbuffers(1, &m_depth);
    m_framebuffer = m_color = m_depth = 0;
    m_size = glm::ivec2(0);
}

bool GlFrameTarget::resize(glm::ivec2 size) {
    // The framebuffer is checked too, because m_size starts at zero and a first request for that
    // size must still create the objects.
    if (m_framebuffer != 0 && size == m_size)
        return true;
    release();
    m_size = size;
    glGenFramebuffers(1, &m_framebuffer);
    glGenRenderbuffers(1, &m_color);
    glBindRenderbuffer(GL_RENDERBUFFER, m_color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_color);
    if (m_hasDepth) {
        glGenRenderbuffers(1, &m_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    }
    return false;
}

void GlFrameTarget::copy(GLuint from, GLuint to, std::span<const PixelRect> areas) {
    // A blit is clipped by the scissor of the destination. The test stays off afterwards, so a
    // caller that needs it must enable it again.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    for (const PixelRect& a : areas)
        glBlitFramebuffer(a.x, a.y, a.x + a.width, a.y + a.height, a.x, a.y, a.x + a.width,
                          a.y + a.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binds the destination for reading as well as drawing, ending the split made above.
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

} // namespace engine
