#pragma once

#include "engine/render/QueueCrop.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/RenderQueue.hpp"
#include "engine/render/gl/GlFrameTarget.hpp"
#include "engine/render/gl/GlShader.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Draws draw lists with OpenGL ES 3.0: the backdrop, the solid bodies (one instanced call per
// shape), the see-through world batch and the overlay batch. A window without multisampling
// is drawn through an off-screen picture that keeps the last frame, so a frame that changed
// in a few places redraws only there and copies the picture to the window: only those places
// when the window keeps its own picture between frames (the platform presents without
// swapping), else the whole of it.
class GlRenderer final : public RenderBackend {
public:
    // Needs a current context. windowKeepsPicture: the window's back buffer keeps the last
    // picture from frame to frame (SdlPlatform::presentsAreas). Null, with the reason logged,
    // when a shader fails.
    [[nodiscard]] static std::unique_ptr<GlRenderer> create(bool windowKeepsPicture = false);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void draw(const RenderQueue& queue) override;
    void drawChanged(const RenderQueue& queue, std::span<const PixelRect> areas) override;
    bool drawBackdrop(const RenderQueue& queue) override;
    [[nodiscard]] int drawCalls() const override { return m_drawCalls; }
    // The framebuffer's pixels as RGBA, bottom row first.
    [[nodiscard]] std::vector<std::uint8_t> readPixels(glm::ivec2 size) const;

private:
    struct MeshBuffers {
        MeshShape shape;
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLuint instances = 0;
        GLsizei count = 0; // indices
    };
    struct Batch {
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
    };

    GlRenderer(GlShader mesh, GlShader shape, GlShader backdrop, bool windowKeepsPicture);
    MeshBuffers& meshBuffers(const MeshShape& shape);
    // indices: the batch's own, or the part of them a crop kept.
    void drawBatch(const Batch& batch, const VertexBatch& data,
                   std::span<const std::uint32_t> indices, const GlShader& program,
                   const glm::mat4& viewProjection);
    void drawMeshes(const RenderQueue& queue, const QueueCrop* crop);
    void uploadAtlas(const RenderQueue& queue);
    // areas: null for the whole screen.
    void drawFrame(const RenderQueue& queue, const std::span<const PixelRect>* areas);
    // crop: null for everything in the queue.
    void drawLayers(const RenderQueue& queue, const QueueCrop* crop);

    GlShader m_mesh;
    GlShader m_shape;
    GlShader m_backdropShader;
    std::vector<MeshBuffers> m_meshBuffers;
    Batch m_backdrop;
    Batch m_world;
    Batch m_overlay;
    std::unique_ptr<GlFrameTarget> m_target; // null on a multisampled window
    bool m_windowKeepsPicture = false;
    GLuint m_atlas = 0;
    std::uint64_t m_atlasVersion = 0;
    int m_drawCalls = 0;
    QueueCrop m_crop;
    VertexBatch m_backdropData;
};

} // namespace engine
