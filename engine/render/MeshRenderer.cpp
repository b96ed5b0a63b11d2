/*
 * Queues the body with a corner radius of zero unless it is a RoundedBox, keeping a Box
 * sharp-edged.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/render/RenderQueue.hpp"

namespace engine {

void MeshRenderer::emit(RenderQueue& queue, const glm::mat4& world) const {
    const float radius = m_mesh == MeshKind::RoundedBox ? m_cornerRadius : 0.0f;
    queue.addMesh({m_mesh, m_size, radius}, world, materialColor());
}

} // namespace engine
