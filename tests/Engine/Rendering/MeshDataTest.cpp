/*
 * Exercises MeshData on meshes so small that the results can be worked out by hand. The tests
 * append, transform or damage such a mesh and compare its arrays directly, and the last one joins
 * bounding boxes alone. Face normals taken from the index order serve as a measure independent of
 * the stored normals, so winding and shading can be held against each other.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Rendering/MeshData.h"

namespace {

// One triangle facing +z, with normals and colours but no uvs.
MeshData Triangle(glm::vec3 offset = glm::vec3(0.0f)) {
    MeshData mesh;
    mesh.positions = {offset + glm::vec3(0, 0, 0), offset + glm::vec3(1, 0, 0), offset + glm::vec3(0, 1, 0)};
    mesh.normals.assign(3, glm::vec3(0, 0, 1));
    mesh.colors.assign(3, glm::vec4(1, 0, 0, 1));
    mesh.indices = {0, 1, 2};
    return mesh;
}

// Uses only the positions and the index order, never the stored normals. Corners (0, 0, 0), (1, 0,
// 0), (0, 1, 0) give +z, and swapping two of them gives -z. The triangle must have an area, or
// there is no length to normalise by.
glm::vec3 FaceNormal(const MeshData& mesh, std::size_t triangle) {
    const auto& p = mesh.positions;
    const auto& i = mesh.indices;
    return glm::normalize(
        glm::cross(p[i[triangle * 3 + 1]] - p[i[triangle * 3]], p[i[triangle * 3 + 2]] - p[i[triangle * 3]]));
}

} // namespace

TEST(MeshData, AppendOffsetsIndicesAndFillsMissingAttributes) {
    MeshData mesh = Triangle();
    MeshData other = Triangle({5, 0, 0});
    // Each side now lacks what the other has, so the append must fill in both directions.
    other.colors.clear();
    other.uvs.assign(3, glm::vec2(0.5f));
    mesh.Append(other);

    EXPECT_TRUE(mesh.IsConsistent());
    EXPECT_EQ(mesh.TriangleCount(), 2u);
    // The appended triangle's index 0 moves up by the three vertices already there.
    EXPECT_EQ(mesh.indices[3], 3u);
    EXPECT_EQ(mesh.colors[4], glm::vec4(1.0f)) << "the side without colours is white";
    EXPECT_EQ(mesh.uvs[0], glm::vec2(0.0f)) << "the side without uvs gets zeros";
    EXPECT_EQ(mesh.uvs[4], glm::vec2(0.5f));
    EXPECT_EQ(mesh.Bounds().max, glm::vec3(6, 1, 0));
}

TEST(MeshData, MirroringKeepsFacesOutward) {
    MeshData mesh = Triangle();
    // All positions have z 0, so the mirroring leaves them in place and only the stored normal
    // turns. The face normal can follow only if the index order is swapped; otherwise the dot
    // below would be -1.
    mesh.Transform(glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)));

    EXPECT_NEAR(mesh.normals[0].z, -1.0f, 1e-6f);
    EXPECT_NEAR(glm::dot(FaceNormal(mesh, 0), mesh.normals[0]), 1.0f, 1e-5f) << "winding follows the normal";
}

TEST(MeshData, TransformCarriesNormalsThroughNonUniformScale) {
    MeshData mesh;
    mesh.positions = {{0, 0, 0}};
    mesh.normals = {glm::normalize(glm::vec3(1, 1, 0))};
    // Normals go by the inverse transpose: (1, 1) becomes (1/2, 1), which is (1, 2) / sqrt(5) at
    // unit length.
    mesh.Transform(glm::scale(glm::mat4(1.0f), glm::vec3(2, 1, 1)));

    // A 45 degree slope stretched twice as wide in x becomes shallower, so its normal leans toward y.
    EXPECT_NEAR(mesh.normals[0].x, 1.0f / std::sqrt(5.0f), 1e-5f);
    EXPECT_NEAR(mesh.normals[0].y, 2.0f / std::sqrt(5.0f), 1e-5f);
}

TEST(MeshData, RecomputedNormalsAreSharedAcrossSeams) {
    // Two triangles of a roof, each with its own copy of the ridge vertices.
    MeshData mesh;
    // Vertices 1 and 3 share a place, as do 2 and 5, while 0 and 4 each belong to one face.
    mesh.positions = {{0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 2}, {1, 1, 1}};
    mesh.indices = {0, 1, 2, 3, 4, 5};
    mesh.RecomputeNormals();

    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    EXPECT_NEAR(glm::length(mesh.normals[1] - mesh.normals[3]), 0.0f, 1e-6f) << "the ridge shades as one vertex";
    EXPECT_NEAR(glm::length(mesh.normals[2] - mesh.normals[5]), 0.0f, 1e-6f);
    EXPECT_GT(glm::dot(mesh.normals[0], FaceNormal(mesh, 0)), 0.99f) << "an unshared corner keeps its face's normal";
    EXPECT_LT(glm::dot(mesh.normals[1], FaceNormal(mesh, 0)), 0.99f);
}

TEST(MeshData, IsConsistentRejectsStrayIndicesAndShortAttributes) {
    MeshData mesh = Triangle();
    EXPECT_TRUE(mesh.IsConsistent());
    // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
    mesh.indices[2] = 3;
    EXPECT_FALSE(mesh.IsConsistent());
    mesh = Triangle();
    mesh.normals.pop_back();
    EXPECT_FALSE(mesh.IsConsistent());
}

TEST(MeshData, UnionSpansBothBoxesAndPassesOverAnEmptyOne) {
    const MeshBounds empty;
    const MeshBounds low{{0, 0, 0}, {1, 1, 1}};
    const MeshBounds high{{2, -1, 0.5f}, {3, 0.5f, 4}};
    struct Case {
        const char* name;
        MeshBounds a, b, expected;
    };
    // In the last row each axis is decided by itself: the lowest y, -1, comes from one box and the
    // highest, 1, from the other.
    const Case cases[] = {
        {"empty first", empty, low, low},
        {"empty second", low, empty, low},
        {"apart", low, high, {{0, -1, 0}, {3, 1, 4}}},
    };
    for (const Case& row : cases) {
        const MeshBounds joined = Union(row.a, row.b);
        EXPECT_EQ(joined.min, row.expected.min) << row.name;
        EXPECT_EQ(joined.max, row.expected.max) << row.name;
    }
    EXPECT_TRUE(Union(empty, empty).IsEmpty());
}
