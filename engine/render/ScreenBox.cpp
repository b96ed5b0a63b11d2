/*
 * Projects the corners of a body or a quad to screen pixels and grows a box around them. Both
 * functions give up as soon as one world corner cannot be projected.
 */
#include "engine/render/ScreenBox.hpp"

namespace engine {

namespace {
constexpr std::size_t kQuadVertices = 4;

// False when the point lies behind the eye.
bool addWorldPoint(ScreenBox& box, const RenderView& view, const glm::vec3& point) {
    const glm::vec4 clip = view.viewProjection * glm::vec4(point, 1.0f);
    // Dividing by a w of zero or less would mirror the point or blow it up.
    if (clip.w <= 1e-6f)
        return false;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // From -1..1 to pixels: on a screen 800 wide, x = 0.5 becomes 0.75 and then 600.
    box.add((ndc * 0.5f + 0.5f) * glm::vec2(view.screen));
    return true;
}
} // namespace

std::optional<ScreenBox> ScreenBox::ofMesh(const RenderView& view, const MeshShape& shape,
                                           const MeshInstance& instance) {
    const glm::vec3 half = shape.size * 0.5f;
    ScreenBox box;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of corner picks the side on one axis: 5 (binary 101) is +x, -y, +z.
        const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                             (corner & 4) ? 1.0f : -1.0f);
        if (!addWorldPoint(box, view, glm::vec3(instance.model * glm::vec4(half * sign, 1.0f))))
            return std::nullopt;
    }
    return box;
}

std::optional<ScreenBox> ScreenBox::ofQuad(const RenderView& view, const VertexBatch& batch,
                                           std::size_t quad, bool world) {
    ScreenBox box;
    // Quads lie four vertices apart, so quad 2 takes vertices 8 to 11.
    for (std::size_t v = quad * kQuadVertices; v < (quad + 1) * kQuadVertices; ++v) {
        const glm::vec3& p = batch.vertices[v].position;
        if (!world)
            box.add(glm::vec2(p));
        else if (!addWorldPoint(box, view, p))
            return std::nullopt;
    }
    return box;
}

} // namespace engine
