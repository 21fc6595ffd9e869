/*
 * Shatters a cube mesh into one flying body per triangle and checks the pieces, the object left
 * behind and the case without a mesh. The pieces are found through their rigidbodies, so nothing
 * else in these tests may carry one.
 */
#include "Items/Utilities/TriangleExplosion.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/TestWorld.h"

#include <memory>
#include <set>

namespace {

// A unit cube of eight corners and twelve triangles.
MeshData Cube() {
    MeshData cube;
    // The three low bits of i choose the side on x, y and z: corner 5 has bits 1 and 4 set and
    // lies at (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        cube.positions.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    cube.normals.assign(8, {0, 1, 0});
    cube.uvs.assign(8, {0, 0});
    cube.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                    2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return cube;
}

class TriangleExplosionTest : public TestWorld {
protected:
    TriangleExplosionTest() {
        vase.GetTransform().SetPosition({1, 2, 3});
        vase.AddComponent<MeshDrawer>().SetMesh(mesh.get());
        vase.AddComponent<BoxCollider>();
    }
    std::vector<SceneObject*> Pieces() {
        std::vector<SceneObject*> pieces;
        for (Rigidbody* body : world.FindAll<Rigidbody>())
            pieces.push_back(&body->Owner());
        return pieces;
    }

    std::unique_ptr<Mesh> mesh = std::make_unique<Mesh>(Cube(), "Cube");
    SceneObject& vase = SceneObject::Create("Vase");
};

TEST_F(TriangleExplosionTest, AShatteredCubeLeavesTwelveTwoSidedTrianglesFlyingApart) {
    vase.AddComponent<TriangleExplosion>().SplitMesh(false);
    EXPECT_FALSE(vase.GetComponent<MeshDrawer>()->IsActiveAndEnabled());
    EXPECT_FALSE(vase.GetComponent<BoxCollider>()->Enabled());
    const std::vector<SceneObject*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 12u);
    std::set<std::string> names;
    for (SceneObject* piece : pieces) {
        names.insert(piece->Name());
        // No step has run yet, so the pieces still sit exactly where the vase stands.
        EXPECT_EQ(piece->GetTransform().Position(), Vector3(1, 2, 3));
        EXPECT_EQ(piece->GetScene(), vase.GetScene());
        EXPECT_FLOAT_EQ(piece->GetComponent<Rigidbody>()->Mass(), TriangleExplosion::PieceMass);
        const Mesh& triangle = *piece->GetComponent<MeshDrawer>()->GetMesh();
        EXPECT_EQ(triangle.Data().VertexCount(), 3u);
        // The same three corners are listed in both winding orders, so the triangle can be seen
        // from either side.
        EXPECT_EQ(triangle.Data().indices, (std::vector<uint32_t>{0, 1, 2, 2, 1, 0}));
        EXPECT_NE(piece->GetComponent<BoxCollider>(), nullptr);
    }
    // The name has two spaces before the number.
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(names.contains("Triangle  " + std::to_string(i))) << i;

    StepSeconds(0.2);
    int moved = 0;
    // Each comparison adds 1 or 0, so the sum is the number of pieces that moved.
    for (SceneObject* piece : Pieces())
        moved += Distance(piece->GetTransform().Position(), Vector3(1, 2, 3)) > 0.3f;
    EXPECT_EQ(moved, 12) << "pushed apart by the explosion";
    EXPECT_TRUE(Ref<SceneObject>(&vase));
}

TEST_F(TriangleExplosionTest, TheGoodGoesWhenAskedAndNothingHappensWithoutAMesh) {
    SceneObject& bare = SceneObject::Create("Bare");
    bare.AddComponent<BoxCollider>();
    bare.AddComponent<TriangleExplosion>().SplitMesh(true);
    // Without a mesh nothing is split, so the collider stays on and the object remains although
    // its removal was asked for.
    EXPECT_TRUE(bare.GetComponent<BoxCollider>()->Enabled());
    Step();
    EXPECT_TRUE(Ref<SceneObject>(&bare));

    // The ref is taken while the vase is alive, as the plain reference must not be used once the
    // vase is destroyed.
    Ref<SceneObject> shattered = &vase;
    vase.AddComponent<TriangleExplosion>().SplitMesh(true);
    Step();
    EXPECT_FALSE(shattered);
    // The pieces are objects of their own and outlive the vase.
    EXPECT_EQ(Pieces().size(), 12u);
}

} // namespace
