/*
 * Records the queue's draw call count and counts the frame, drawing nothing.
 */
#include "engine/render/NullRenderBackend.hpp"

#include "engine/render/RenderQueue.hpp"

namespace engine {

void NullRenderBackend::draw(const RenderQueue& queue) {
    m_drawCalls = queue.drawCallCount();
    ++m_frames;
}

} // namespace engine
