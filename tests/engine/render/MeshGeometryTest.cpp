/*
 * Checks the triangle lists that buildMeshGeometry makes for a box, a rounded box and a sphere,
 * and the indexed form that indexMeshGeometry derives from them. The first test walks a list
 * vertex by vertex and then three at a time, for extent, normals and winding. The second expands
 * the indices again and compares the result with the list it came from, so sharing vertices must
 * lose nothing.
 */
#include "engine/render/MeshGeometry.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(MeshGeometryTest, ClosedOutwardFacingBodiesInsideTheirSize) {
    struct Case {
        const char* name;
        MeshShape shape;
        float cornerDistance; // how far the furthest vertex lies from the centre
    } cases[] = {
        {"box", {MeshKind::Box, {1, 2, 0.5f}, 0}, glm::length(glm::vec3(0.5f, 1, 0.25f))},
        {"rounded box",
         {MeshKind::RoundedBox, {1, 1, 0.4f}, 0.15f},
         glm::length(glm::vec3(0.35f, 0.35f, 0.05f)) + 0.15f},
        {"sphere", {MeshKind::Sphere, {1, 1, 1}, 0}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<MeshVertex> v = buildMeshGeometry(c.shape);
        ASSERT_FALSE(v.empty());
        ASSERT_EQ(v.size() % 3, 0u);
        const glm::vec3 half = c.shape.size * 0.5f + 1e-4f;
        float furthest = 0.0f;
        for (const MeshVertex& m : v) {
            EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(m.position), half)));
            EXPECT_NEAR(glm::length(m.normal), 1.0f, 1e-4f);
            furthest = std::max(furthest, glm::length(m.position));
        }
        // For the rounded box, half the size less the radius puts the corner's centre at (0.35,
        // 0.35, 0.05), 0.497 from the middle; the surface lies 0.15 beyond it, at about 0.647.
        EXPECT_NEAR(furthest, c.cornerDistance, 1e-3f);
        // Counter-clockwise seen from outside: each face's normal points away from the centre.
        for (std::size_t i = 0; i < v.size(); i += 3) {
            const glm::vec3 n =
                glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position);
            if (glm::length(n) < 1e-8f)
                continue; // a degenerate sliver at a sphere's pole
            // The bodies are convex and centred on the origin, so the centroid itself points
            // outwards and serves as the reference direction.
            const glm::vec3 centroid =
                (v[i].position + v[i + 1].position + v[i + 2].position) / 3.0f;
            ASSERT_GT(glm::dot(n, centroid), 0.0f) << "triangle " << i / 3;
        }
    }
}

TEST(MeshGeometryTest, IndexingKeepsEveryTriangleAndStoresSharedCornersOnce) {
    struct Case {
        const char* name;
        MeshShape shape;
        std::size_t mostVertices; // distinct corners of the shape's grid
    } cases[] = {
        {"box", {MeshKind::Box, {1, 2, 0.5f}, 0}, 6 * 4},
        {"rounded box", {MeshKind::RoundedBox, {1, 1, 0.4f}, 0.15f}, 6 * 12 * 12},
        {"sphere", {MeshKind::Sphere, {1, 1, 1}, 0}, 17 * 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<MeshVertex> triangles = buildMeshGeometry(c.shape);
        const IndexedMesh mesh = indexMeshGeometry(triangles);
        ASSERT_EQ(mesh.indices.size(), triangles.size());
        for (std::size_t i = 0; i < triangles.size(); ++i)
            ASSERT_EQ(mesh.vertices.at(mesh.indices[i]), triangles[i]) << "corner " << i;
        // An upper bound. The box is allowed 24 rather than 8, since a corner has a different
        // normal on each of its three faces.
        EXPECT_LE(mesh.vertices.size(), c.mostVertices);
    }
}

} // namespace
