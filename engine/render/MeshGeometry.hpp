#pragma once

#include "engine/render/RenderQueue.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    bool operator==(const MeshVertex&) const = default;
};

// The same triangles with each distinct vertex stored once: a renderer shades a shared corner
// once instead of once for every triangle that meets there.
struct IndexedMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices; // three a triangle, in the order of the triangles
};

// Triangles (three vertices each, counter-clockwise seen from outside) of a body shape,
// centred on the origin, with smooth normals on rounded parts.
[[nodiscard]] std::vector<MeshVertex> buildMeshGeometry(const MeshShape& shape);
// The triangles given, indexed: vertices in the order they first appear.
[[nodiscard]] IndexedMesh indexMeshGeometry(const std::vector<MeshVertex>& triangles);

} // namespace engine
