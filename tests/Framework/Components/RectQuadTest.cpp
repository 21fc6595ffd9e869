/*
 * Checks the mesh that FillRectQuad makes from a size, down to its corners, triangles, colours and
 * bounds, then fills the same mesh again with a smaller size.
 */
#include "Framework/Components/RectQuad.h"

#include <gtest/gtest.h>

namespace {

TEST(RectQuadTest, ARectangleBecomesACentredQuadFacingTheCamera) {
    Mesh mesh(MeshData{}, "quad");
    ZorvTools::FillRectQuad(mesh, Vector2(200, 100));
    const MeshData& data = mesh.Data();
    // Half of 200 x 100 lies on either side of the origin. The corners run bottom left, top left,
    // top right, bottom right, and the texture coordinates below follow the same order.
    EXPECT_EQ(data.positions, (std::vector<glm::vec3>{{-100, -50, 0}, {-100, 50, 0}, {100, 50, 0}, {100, -50, 0}}));
    EXPECT_EQ(data.indices, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(data.uvs, (std::vector<glm::vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_EQ(data.colors, std::vector<glm::vec4>(4, glm::vec4(1)));
    ASSERT_EQ(data.normals.size(), 4u);
    EXPECT_EQ(data.normals[0], glm::vec3(0, 0, -1)) << "towards a camera looking along +z";
    EXPECT_EQ(mesh.Bounds().min, glm::vec3(-100, -50, 0));
    EXPECT_EQ(mesh.Bounds().max, glm::vec3(100, 50, 0));

    uint64_t version = mesh.Version();
    ZorvTools::FillRectQuad(mesh, Vector2(10, 10));
    EXPECT_GT(mesh.Version(), version);
    EXPECT_EQ(mesh.Data().positions[2], glm::vec3(5, 5, 0)) << "a second fill replaces the first";
}

} // namespace
