/*
 * Renders nothing: each draw() replaces the stored draw call count with that queue's and adds one
 * to the frames.
 */
#pragma once

#include "engine/render/RenderBackend.hpp"

namespace engine {

class NullRenderBackend final : public RenderBackend {
public:
    void draw(const RenderQueue& queue) override;
    [[nodiscard]] int drawCalls() const override { return m_drawCalls; }
    [[nodiscard]] int frames() const { return m_frames; }

private:
    int m_drawCalls = 0;
    int m_frames = 0;
};

} // namespace engine
