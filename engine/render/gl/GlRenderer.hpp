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
// shape), the see-through world batch and the overlay batch. A frame that changed in a few
// places redraws only there: straight into the window's back buffer when the window keeps its
// picture between frames (the platform presents only those places), else into an off-screen
// picture that keeps the last frame and is copied whole to the window. A picture of the base
// layer (RenderQueue::kOverLayerOrder) is kept beside it: where only the over layer changed,
// that is copied back and only what lies over it is drawn. A multisampled window is drawn
// whole every frame.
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
    void drawChanged(const RenderQueue& queue, std::span<const PixelRect> areas,
                     std::span<const bool> baseChanged) override;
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
        const VertexBatch* data = nullptr; // this frame's vertices
        bool uploaded = false;             // this frame's vertices are in `vertices`
    };

    struct Areas {
        std::span<const PixelRect> rects;
        std::span<const bool> baseChanged;
    };

    // shapes: the programs that fill quads, in the order of ShapeMode.
    GlRenderer(GlShader mesh, std::vector<GlShader> shapes, bool windowKeepsPicture);
    MeshBuffers& meshBuffers(const MeshShape& shape);
    // Hands each batch this frame's vertices, uploaded at its first draw of the frame: once for
    // all the areas drawn, and not at all when no area reaches the batch.
    void prepareBatches(const RenderQueue& queue);
    // indices: the batch's own, or the part of them a crop kept. One call for each run of
    // quads of one shape mode, with that mode's program.
    void drawBatch(Batch& batch, std::span<const std::uint32_t> indices,
                   const glm::mat4& viewProjection);
    void drawMeshes(const RenderQueue& queue, const QueueCrop* crop);
    void uploadAtlas(const RenderQueue& queue);
    // areas: null for the whole screen.
    void drawFrame(const RenderQueue& queue, const Areas* areas);
    // Binds the framebuffer the frame is drawn into; true when it holds the last frame drawn.
    bool bindTarget(glm::ivec2 size);
    // The framebuffer frames are drawn into: the off-screen picture or the window's (0).
    [[nodiscard]] GLuint targetFramebuffer() const;
    // Whether the base layer's picture holds the last frame's base layer everywhere.
    bool baseKept(glm::ivec2 size);
    void drawWhole(const RenderQueue& queue);
    void drawAreas(const RenderQueue& queue, const Areas& areas);
    // crop: null for everything in the queue. The base layer clears the depth first; the over
    // layer tests against the bodies' depth that the base layer left.
    void drawBase(const RenderQueue& queue, const QueueCrop* crop);
    void drawOver(const RenderQueue& queue, const QueueCrop* crop);

    GlShader m_mesh;
    std::vector<GlShader> m_shapes;
    std::vector<MeshBuffers> m_meshBuffers;
    Batch m_backdrop;
    Batch m_world;
    Batch m_overlay;
    // The whole frame, for a window that does not keep its picture; null otherwise.
    std::unique_ptr<GlFrameTarget> m_target;
    // The base layer; null on a multisampled window.
    std::unique_ptr<GlFrameTarget> m_base;
    bool m_baseValid = false;
    bool m_windowKeepsPicture = false;
    glm::ivec2 m_windowPicture{0}; // the size of the last frame drawn into the window
    GLuint m_atlas = 0;
    std::uint64_t m_atlasVersion = 0;
    int m_drawCalls = 0;
    QueueCrop m_crop;
    VertexBatch m_backdropData;
};

} // namespace engine
