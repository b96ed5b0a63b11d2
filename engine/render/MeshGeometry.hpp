#pragma once

#include "engine/render/RenderQueue.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// Triangles (three vertices each, counter-clockwise seen from outside) of a body shape,
// centred on the origin, with smooth normals on rounded parts.
[[nodiscard]] std::vector<MeshVertex> buildMeshGeometry(const MeshShape& shape);

} // namespace engine
