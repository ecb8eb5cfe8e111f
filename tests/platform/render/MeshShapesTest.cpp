#include "platform/render/MeshShapes.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Shape {
    std::string name;
    Mesh mesh;
    Vector3 size;
    Vector3 inside{0, 0, 0};  ///< A point within it.
};

/// Every corner of a lit shape needs its normal, and a face drawn the wrong way round is culled, leaving a hole: so
/// each triangle must run clockwise seen from outside, and lean the way its corners' normals do.
TEST(MeshShapesTest, EveryShapeFacesOutwardsAndFillsItsSize) {
    const Shape shapes[] = {
        {"box", MeshShapes::Box({1, 2, 3}), {1, 2, 3}},
        {"plane", MeshShapes::Plane({4, 2}, 3), {4, 0, 2}},
        {"sphere", MeshShapes::Sphere(1.5f, 12), {3, 3, 3}},
        {"capsule", MeshShapes::Capsule(0.5f, 3, 12), {1, 3, 1}},
        {"short capsule", MeshShapes::Capsule(0.5f, 0.2f, 12), {1, 1, 1}},
        {"cylinder", MeshShapes::Cylinder(1, 2, 8), {2, 2, 2}},
        {"cone", MeshShapes::Cone(1, 2, 8), {2, 2, 2}},
        {"ramp", MeshShapes::Ramp({2, 1, 3}), {2, 1, 3}, {0, -0.2f, 0.5f}},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const Mesh& mesh = shape.mesh;
        ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
        ASSERT_FALSE(mesh.triangles.empty());
        ASSERT_EQ(mesh.triangles.size() % 3, 0U);

        Vector3 min(1e9f);
        Vector3 max(-1e9f);
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            EXPECT_NEAR(glm::length(mesh.normals[i]), 1, 1e-5f);
            min = glm::min(min, mesh.vertices[i].position);
            max = glm::max(max, mesh.vertices[i].position);
        }
        // Centred on the origin, as large as it was asked to be.
        EXPECT_LT(glm::distance(max - min, shape.size), 1e-4f);
        EXPECT_LT(glm::length(max + min), 1e-4f);

        for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const Vector3 a = mesh.vertices[mesh.triangles[i]].position;
            const Vector3 b = mesh.vertices[mesh.triangles[i + 1]].position;
            const Vector3 c = mesh.vertices[mesh.triangles[i + 2]].position;
            const Vector3 facing = glm::cross(b - a, c - a);
            ASSERT_GT(glm::length(facing), 0) << "triangle " << i / 3;
            const Vector3 normals = mesh.normals[mesh.triangles[i]] + mesh.normals[mesh.triangles[i + 1]] +
                                    mesh.normals[mesh.triangles[i + 2]];
            EXPECT_GT(glm::dot(facing, normals), 0) << "triangle " << i / 3;
            // All the shapes but the plane are convex, so every face looks away from what lies within.
            if (shape.name != "plane") {
                EXPECT_GT(glm::dot(facing, (a + b + c) / 3.0f - shape.inside), 0) << "triangle " << i / 3;
            }
        }
    }
}

TEST(MeshShapesTest, AComposedMeshKeepsEachPartsPlaceColourAndFacing) {
    constexpr Color kGold{1, 0.8f, 0.2f, 1};
    const Mesh box = MeshShapes::Box(Vector3(1));
    Mesh pair;
    pair.Append(box);
    // The second is mirrored, which would turn its faces inside out if nothing turned them back.
    pair.Append(box, kGold, Math::Compose({3, 0, 0}, Math::AngleAxis(90, Math::kUp), {-2, 1, 1}));
    ASSERT_EQ(pair.vertices.size(), 2 * box.vertices.size());
    ASSERT_EQ(pair.normals.size(), pair.vertices.size());
    ASSERT_EQ(pair.triangles.size(), 2 * box.triangles.size());

    const std::size_t half = box.vertices.size();
    EXPECT_EQ(pair.vertices[0].color, Color::White());
    EXPECT_EQ(pair.vertices[half].color, kGold);
    for (std::size_t i = box.triangles.size(); i < pair.triangles.size(); i += 3) {
        const Vector3 a = pair.vertices[pair.triangles[i]].position;
        const Vector3 b = pair.vertices[pair.triangles[i + 1]].position;
        const Vector3 c = pair.vertices[pair.triangles[i + 2]].position;
        EXPECT_GE(pair.triangles[i], half);
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - Vector3(3, 0, 0)), 0);
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), pair.normals[pair.triangles[i]]), 0);
        EXPECT_NEAR(glm::length(pair.normals[pair.triangles[i]]), 1, 1e-5f);
    }

    // A part without normals leaves the whole without them, as a flat picture.
    pair.Append(Mesh::Quad());
    EXPECT_TRUE(pair.normals.empty());
}

}  // namespace
