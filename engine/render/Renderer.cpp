/*
 * Resolves which material a renderer draws with: its own copy hides the shared one until another
 * shared material is set.
 */
#include "engine/render/Renderer.hpp"

namespace engine {

void Renderer::setSharedMaterial(const Material* material) {
    m_shared = material;
    m_own.reset();
}

const Material* Renderer::sharedMaterial() const {
    return m_own ? &*m_own : m_shared;
}

// The returned reference is valid only until setSharedMaterial drops the copy.
Material& Renderer::material() {
    if (!m_own)
        m_own = m_shared ? *m_shared : Material{};
    return *m_own;
}

glm::vec4 Renderer::materialColor() const {
    const Material* m = sharedMaterial();
    return m ? m->color : glm::vec4(1.0f);
}

} // namespace engine
