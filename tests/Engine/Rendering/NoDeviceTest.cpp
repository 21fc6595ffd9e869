/*
 * Runs rendering code on a world without a graphics device and checks that it does nothing visible
 * yet keeps its bookkeeping. The first test steps a full scene and expects zero draws and empty
 * results in place of errors. The others need no drawing at all: they follow which material a
 * drawer owns or shares, and when two materials count as alike.
 */
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Rendering/PrimitiveMesh.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/TargetTexture.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

namespace {

class NoDeviceTest : public TestWorld {};

TEST_F(NoDeviceTest, TheGameRunsAndDrawsNothingWithoutAGraphicsDevice) {
    world.AddSystem(std::make_unique<RenderSystem>());
    // The world owns the system once it is added, so the test asks for it back to get a reference.
    RenderSystem& renderer = *world.GetSystem<RenderSystem>();
    SceneObject& eye = SceneObject::Create("Camera");
    Camera& camera = eye.AddComponent<Camera>();
    auto& target = Assets::Create<TargetTexture>(32, 32);
    camera.SetTarget(&target);
    SceneObject& thing = SceneObject::Create("Thing");
    thing.GetTransform().SetPosition({0, 0, 5});
    MeshDrawer& drawer = thing.AddComponent<MeshDrawer>();
    drawer.SetMesh(&Assets::Create<Mesh>(PrimitiveMesh::Sphere(1)));
    drawer.SetSharedMaterial(&Assets::Create<Material>("Toy"));
    // Mesh, material and overlay rectangle are all in place, so a count of zero draws can't come
    // from an empty scene.
    renderer.Overlay().AddRect({0, 0, 10, 10}, {1, 1, 1, 1});

    Step(3);
    camera.Render();

    EXPECT_EQ(renderer.LastFrame().drawCalls, 0);
    EXPECT_TRUE(renderer.Overlay().IsEmpty()) << "the overlay is emptied each frame all the same";
    // Reading back gives an empty picture and saving returns false; neither is expected to throw.
    EXPECT_TRUE(renderer.ReadPixels(target).IsEmpty());
    EXPECT_FALSE(renderer.SaveScreenshot("unused.png"));
}

TEST_F(NoDeviceTest, AClonesOwnMaterialOutlivesItsOriginal) {
    Material& shared = Assets::Create<Material>("Toy");
    SceneObject& original = SceneObject::Create("Good");
    MeshDrawer& drawer = original.AddComponent<MeshDrawer>();
    drawer.SetSharedMaterial(&shared);
    // GetMaterial gives the drawer a material of its own before the change, which is why the
    // shared one is still white at the end.
    drawer.GetMaterial()->SetMainColor({1, 0, 0, 1});

    MeshDrawer& copy = *Clone(original).GetComponent<MeshDrawer>();
    // The original goes at once, so the checks below read the clone's material with its source
    // already destroyed.
    World::Current().DestroyImmediate(original);

    ASSERT_TRUE(copy.SharedMaterial());
    EXPECT_EQ(copy.SharedMaterial()->MainColor(), Color::Red);
    copy.GetMaterial()->SetMainColor({0, 1, 0, 1});
    EXPECT_EQ(copy.SharedMaterial()->MainColor(), Color::Green) << "the copy's own, not a fresh one";
    EXPECT_EQ(shared.MainColor(), Color::White) << "the shared material is untouched";
}

TEST(MaterialTest, UnknownShaderIsAClearError) {
    EXPECT_THROW(Material("Shiny"), std::invalid_argument);
}

TEST(MaterialTest, MaterialsLookAlikeByValueButTexturesByIdentity) {
    Material a("Toy");
    std::unique_ptr<Material> b = a.Copy();
    EXPECT_TRUE(a.LooksLike(*b));
    // Two textures with equal pixels are still two objects, and that alone makes the materials
    // differ.
    Texture red(Image(1, 1, {255, 0, 0, 255}));
    Texture sameRed(Image(1, 1, {255, 0, 0, 255}));
    a.SetMainTexture(&red);
    b->SetMainTexture(&sameRed);
    EXPECT_FALSE(a.LooksLike(*b));
    b->SetMainTexture(&red);
    EXPECT_TRUE(a.LooksLike(*b));
    b->EnableKeyword("ALPHA_CUTOUT");
    EXPECT_FALSE(a.LooksLike(*b));
    // The keyword is taken off again so that gloss is the one difference left for the last check.
    b->DisableKeyword("ALPHA_CUTOUT");
    b->SetFloat("gloss", 0.1f);
    EXPECT_FALSE(a.LooksLike(*b));
}

} // namespace
