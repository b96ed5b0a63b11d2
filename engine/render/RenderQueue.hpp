#pragma once

#include "engine/render/MeshRenderer.hpp"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Font;
struct GlyphQuad;

// How the shader fills a quad of a vertex batch.
enum class ShapeMode : std::uint8_t {
    Solid,       // flat colour
    RoundedRect, // analytic rounded rectangle (circles, rims, soft shadows)
    Glyph,       // the font atlas' distance field
};

struct RenderVertex {
    glm::vec3 position;
    // RoundedRect: the point relative to the shape's centre; Glyph: atlas coordinates.
    glm::vec2 local;
    glm::vec4 color;
    // RoundedRect: half width, half height, corner radius, edge softness.
    glm::vec4 shape;
    // x: the ShapeMode, y: rim width (0 fills the shape).
    glm::vec2 style;
    bool operator==(const RenderVertex&) const = default;
};

struct VertexBatch {
    std::vector<RenderVertex> vertices;
    std::vector<std::uint32_t> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    [[nodiscard]] bool empty() const { return indices.empty(); }
    bool operator==(const VertexBatch&) const = default;
};

// One solid body shape; bodies of the same shape are drawn together in one instanced call.
struct MeshShape {
    MeshKind kind = MeshKind::Box;
    glm::vec3 size{1.0f};
    float cornerRadius = 0.0f;
    bool operator==(const MeshShape&) const = default;
};

struct MeshInstance {
    glm::mat4 model;
    glm::vec4 color;
    bool operator==(const MeshInstance&) const = default;
};

struct MeshBatch {
    MeshShape shape;
    std::vector<MeshInstance> instances;
    bool operator==(const MeshBatch&) const = default;
};

// What the camera sees this frame, as renderers need it to place camera-facing geometry.
struct RenderView {
    glm::ivec2 screen{540, 960};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraRight{1.0f, 0.0f, 0.0f};
    glm::vec3 cameraUp{0.0f, 1.0f, 0.0f};
    glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
    glm::vec3 lightDirection{0.0f, -0.8f, 0.6f};
    glm::vec3 lightColor{1.0f};
    float ambient = 0.55f;
    glm::vec4 backgroundTop{1.0f};
    glm::vec4 backgroundBottom{1.0f};
    bool hasCamera = false;
    bool operator==(const RenderView&) const = default;
};

// One frame's draw lists, built headless from the scene and handed to a backend: solid bodies
// grouped by shape, see-through world items sorted back to front into one batch, and the
// screen overlay (UI) in drawing order. A backend issues one call per mesh shape and one for
// the backdrop; a batch may take one call for each run of quads of one shape mode (ShapeRuns),
// the world batch in each of its layers.
class RenderQueue {
public:
    enum class Layer { World, Overlay };

    // The backdrop, the solid bodies and the world items sorted below this order make the base
    // layer: what holds still while things move over it (a board's tiles and their shadows).
    // Where the base layer did not change, a backend that keeps a picture of it copies that
    // back and draws only the rest (the over layer: later world items and the overlay).
    static constexpr int kOverLayerOrder = -1;

    void reset(const RenderView& view, Font* font);
    [[nodiscard]] const RenderView& view() const { return m_view; }
    // The font texts and glyph sprites use; null draws no text.
    [[nodiscard]] Font* font() const { return m_font; }

    void addMesh(const MeshShape& shape, const glm::mat4& model, const glm::vec4& color);

    // See-through world geometry comes in items, sorted by sorting order and then far to near
    // by the distance of `centre` along the view axis. Overlay geometry keeps its order.
    void beginItem(const glm::vec3& centre, int sortingOrder);
    void beginOverlay() { m_layer = Layer::Overlay; }
    // Until endProjected, world geometry goes into the overlay in the order it comes,
    // projected to screen pixels by the view and faded by `alpha`: world objects that belong
    // to a UI screen are drawn in its place among its graphics.
    void beginProjected(float alpha);
    void endProjected();

    void addQuad(const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& local,
                 const glm::vec4& color, const glm::vec4& shape, ShapeMode mode, float rim = 0.0f);
    // A rounded rectangle of half size `half` whose corners are given in order (bottom left,
    // bottom right, top right, top left); `softness` fades its edge.
    void addRoundedRect(const std::array<glm::vec3, 4>& corners, const glm::vec2& half,
                        float radius, float softness, const glm::vec4& color, float rim = 0.0f);
    // Laid-out glyphs, mapped from their 2D layout space by `toTarget`.
    void addGlyphs(const glm::mat4& toTarget, std::span<const GlyphQuad> glyphs,
                   const glm::vec4& color);

    // Sorts the world items into the world batch; call once after the last item.
    void finish();

    [[nodiscard]] const std::vector<MeshBatch>& meshes() const { return m_meshes; }
    [[nodiscard]] const VertexBatch& world() const { return m_world; }
    // The world batch's indices of the base layer's items, then those of the over layer's.
    [[nodiscard]] std::span<const std::uint32_t> baseWorldIndices() const;
    [[nodiscard]] std::span<const std::uint32_t> overWorldIndices() const;
    [[nodiscard]] const VertexBatch& overlay() const { return m_overlay; }
    [[nodiscard]] int drawCallCount() const;
    // The font atlas' version when the frame was finished: a new one changes every text.
    [[nodiscard]] std::uint64_t fontVersion() const { return m_fontVersion; }
    // Same picture: a frame equal to the last one drawn needs no redraw.
    [[nodiscard]] bool operator==(const RenderQueue& other) const;

private:
    struct Item {
        float depth;
        int sortingOrder;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    [[nodiscard]] VertexBatch& target() { return m_layer == Layer::World ? m_scratch : m_overlay; }
    void closeItem();
    [[nodiscard]] glm::vec3 toScreen(const glm::vec3& world) const;

    RenderView m_view;
    Font* m_font = nullptr;
    Layer m_layer = Layer::World;
    bool m_projected = false;
    float m_projectedAlpha = 1.0f;
    std::vector<MeshBatch> m_meshes;
    std::vector<Item> m_items;
    VertexBatch m_scratch;
    VertexBatch m_world;
    VertexBatch m_overlay;
    std::size_t m_baseWorldIndices = 0; // the first ones of m_world.indices
    std::uint64_t m_fontVersion = 0;
};

} // namespace engine
