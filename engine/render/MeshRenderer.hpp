#pragma once

#include "engine/render/Renderer.hpp"

#include <glm/glm.hpp>

namespace engine {

enum class MeshKind { Box, RoundedBox, Sphere };

// A solid, lit body: a box, a box with rounded edges or a sphere of the given size, centred on
// its object and coloured by its material's main colour.
class MeshRenderer final : public Renderer {
public:
    [[nodiscard]] MeshKind mesh() const { return m_mesh; }
    void setMesh(MeshKind mesh) { m_mesh = mesh; }
    // Extent in the object's local units (before the object's scale).
    [[nodiscard]] const glm::vec3& size() const { return m_size; }
    void setSize(const glm::vec3& size) { m_size = size; }
    // Radius of the rounded edges, in local units; only for RoundedBox.
    [[nodiscard]] float cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(float radius) { m_cornerRadius = radius; }

protected:
    void emit(RenderQueue& queue, const glm::mat4& world) const override;

private:
    MeshKind m_mesh = MeshKind::RoundedBox;
    glm::vec3 m_size{1.0f};
    float m_cornerRadius = 0.15f;
};

} // namespace engine
