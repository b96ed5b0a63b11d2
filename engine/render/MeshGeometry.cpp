#include "engine/render/MeshGeometry.hpp"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <map>

namespace engine {

namespace {
constexpr int kEdgeSteps = 5; // grid lines across each rounded edge
constexpr int kSphereRings = 16;
constexpr int kSphereSegments = 24;

void pushQuad(std::vector<MeshVertex>& out, const std::array<MeshVertex, 4>& q) {
    for (int i : {0, 1, 2, 0, 2, 3})
        out.push_back(q[static_cast<std::size_t>(i)]);
}

// Grid coordinates along one axis of a face: dense across the rounded edges, a single step
// over the flat middle.
std::vector<float> edgeCoordinates(float half, float radius) {
    if (radius <= 0.0f)
        return {-half, half};
    std::vector<float> c;
    const float inner = half - radius;
    for (int i = 0; i <= kEdgeSteps; ++i)
        c.push_back(-half + radius * static_cast<float>(i) / kEdgeSteps);
    for (int i = 0; i <= kEdgeSteps; ++i)
        c.push_back(inner + radius * static_cast<float>(i) / kEdgeSteps);
    return c;
}

// A box face grid pushed onto the rounded box: each grid point is pulled onto the inner box
// and pushed back out by the radius along the direction it came from.
void roundedBox(std::vector<MeshVertex>& out, const glm::vec3& half, float radius) {
    const glm::vec3 inner = half - radius;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            const std::vector<float> cu = edgeCoordinates(half[u], radius);
            const std::vector<float> cv = edgeCoordinates(half[v], radius);
            auto vertexAt = [&](std::size_t i, std::size_t j) {
                glm::vec3 p;
                p[axis] = sign * half[axis];
                p[u] = cu[i];
                p[v] = cv[j];
                const glm::vec3 q = glm::clamp(p, -inner, inner);
                const glm::vec3 d = p - q;
                const float len = glm::length(d);
                glm::vec3 n(0.0f);
                n[axis] = sign;
                if (len > 1e-6f)
                    n = d / len;
                return MeshVertex{q + n * radius, n};
            };
            for (std::size_t i = 0; i + 1 < cu.size(); ++i) {
                for (std::size_t j = 0; j + 1 < cv.size(); ++j) {
                    std::array<MeshVertex, 4> quad = {vertexAt(i, j), vertexAt(i + 1, j),
                                                      vertexAt(i + 1, j + 1), vertexAt(i, j + 1)};
                    // u x v points along +axis; flip the winding on the negative face.
                    if (sign < 0.0f)
                        std::swap(quad[1], quad[3]);
                    pushQuad(out, quad);
                }
            }
        }
    }
}

void sphere(std::vector<MeshVertex>& out, const glm::vec3& half) {
    auto at = [&](int ring, int segment) {
        const float theta = glm::pi<float>() * static_cast<float>(ring) / kSphereRings;
        const float phi = glm::two_pi<float>() * static_cast<float>(segment) / kSphereSegments;
        const glm::vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta),
                          std::sin(theta) * std::sin(phi)};
        return MeshVertex{n * half, glm::normalize(n / half)};
    };
    for (int r = 0; r < kSphereRings; ++r)
        for (int s = 0; s < kSphereSegments; ++s)
            pushQuad(out, {at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s)});
}
} // namespace

std::vector<MeshVertex> buildMeshGeometry(const MeshShape& shape) {
    std::vector<MeshVertex> out;
    const glm::vec3 half = shape.size * 0.5f;
    switch (shape.kind) {
    case MeshKind::Sphere:
        sphere(out, half);
        break;
    case MeshKind::Box:
    case MeshKind::RoundedBox: {
        const float radius =
            glm::clamp(shape.cornerRadius, 0.0f, std::min({half.x, half.y, half.z}));
        roundedBox(out, half, radius);
        break;
    }
    }
    return out;
}

IndexedMesh indexMeshGeometry(const std::vector<MeshVertex>& triangles) {
    IndexedMesh mesh;
    // Keyed by the vertex's numbers: a corner that triangles share is one vertex.
    std::map<std::array<float, 6>, std::uint32_t> seen;
    for (const MeshVertex& v : triangles) {
        const std::array<float, 6> key{v.position.x, v.position.y, v.position.z,
                                       v.normal.x,   v.normal.y,   v.normal.z};
        const auto [it, added] =
            seen.try_emplace(key, static_cast<std::uint32_t>(mesh.vertices.size()));
        if (added)
            mesh.vertices.push_back(v);
        mesh.indices.push_back(it->second);
    }
    return mesh;
}

} // namespace engine
