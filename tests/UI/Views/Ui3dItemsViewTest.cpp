/*
 * Checks three parts that bring 3D content into a canvas: a view that renders a camera into a
 * texture, an overlay that keeps quads for slots, and a mask that draws a mesh into the stencil.
 * The tests share one 1080 by 1920 canvas. The view and the mask are set up on inactive objects
 * and then activated, so their fields are filled before they are first enabled.
 */
#include "UI/Views/Ui3dItemsView.h"
#include "UI/Views/Ui3dItemsViewOverlay.h"
#include "UI/Views/Ui3dStencilMask.h"

#include "Engine/Rendering/Assets.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

namespace {

class Ui3dItemsViewTest : public TestWorld {
protected:
    UiRect& canvas = []() -> UiRect& {
        UiRect& rect = UiRect::Create("Canvas");
        rect.SetSizeDelta({1080, 1920});
        rect.Owner().AddComponent<Canvas>();
        return rect;
    }();
};

TEST_F(Ui3dItemsViewTest, TheViewFitsTheCameraToItsRectangleAndHoldsATextureOnlyWhileEnabled) {
    Camera& camera = SceneObject::Create("Goods Camera").AddComponent<Camera>();
    camera.Owner().SetActive(false);
    UiRect& rect = UiRect::Create("View", &canvas);
    rect.SetSizeDelta({100, 50});
    rect.GetTransform().SetLocalScale(Vector3(2, 2, 1));
    rect.Owner().SetActive(false);
    Ui3dItemsView& view = rect.Owner().AddComponent<Ui3dItemsView>();
    SetFields(view, R"({"_camera":0,"_textureSize":64,"_cameraScale":1.5})", {&camera});
    rect.Owner().SetActive(true);

    ASSERT_NE(view.RenderTexture(), nullptr);
    EXPECT_EQ(view.GetTexture().Get(), view.RenderTexture());
    EXPECT_TRUE(camera.Owner().ActiveSelf());
    // The rectangle is 100 wide at scale 2, so 200 in the world; half of that is 100, and the
    // camera scale of 1.5 makes it 150.
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 150);
    const Rect shown = view.SourceRect();
    EXPECT_FLOAT_EQ(shown.x, 0);
    // The texture is square but the rectangle is twice as wide as high, so only the middle half of
    // the height is shown: it starts at (1 - 0.5) / 2 = 0.25.
    EXPECT_FLOAT_EQ(shown.y, 0.25f);
    EXPECT_FLOAT_EQ(shown.width, 1);
    EXPECT_FLOAT_EQ(shown.height, 0.5f);

    rect.GetTransform().SetLocalScale(Vector3(4, 4, 1));
    // The refit needs a frame to run. Scale 4 makes the width 400, and 400 / 2 * 1.5 = 300.
    Step();
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 300) << "a change of world scale refits the view";

    // Disabling takes effect without a step: the texture is given up and the camera's object is
    // switched off again.
    rect.Owner().SetActive(false);
    EXPECT_EQ(view.RenderTexture(), nullptr);
    EXPECT_FALSE(camera.Owner().ActiveSelf());
}

TEST_F(Ui3dItemsViewTest, TheOverlayShadesEachSlotOnce) {
    UiRect& content = UiRect::Create("Content", &canvas);
    content.SetAnchoredPosition({0, -100});
    UiRect& slot = UiRect::Create("Slot", &content);
    slot.SetSizeDelta({200, 200});
    slot.SetAnchoredPosition({300, 0});
    Ui3dItemsViewOverlay& overlay = UiRect::Create("Overlay", &canvas).Owner().AddComponent<Ui3dItemsViewOverlay>();
    overlay.AddQuad(slot);
    overlay.AddQuad(slot);
    ASSERT_EQ(overlay.Mesh().Quads().size(), 1u);
    // One removal is enough after two additions, so repeated additions of a slot are not counted.
    overlay.RemoveQuad(slot);
    EXPECT_TRUE(overlay.Mesh().Quads().empty());
}

} // namespace

namespace {

TEST_F(Ui3dItemsViewTest, AStencilMaskDrawsItsRectangleAsAQuadThatWritesOnlyTheStencil) {
    Material& material = Assets::Create<Material>("Unlit");
    StencilState before;
    // A value set beforehand, so that the test can tell a kept reference from one the mask wrote.
    before.reference = 7;
    material.SetStencil(before);
    UiRect& rect = UiRect::Create("Mask", &canvas);
    rect.SetSizeDelta({200, 100});
    rect.Owner().SetActive(false);
    Ui3dStencilMask& mask = rect.Owner().AddComponent<Ui3dStencilMask>();
    mask.SetMaterial(&material);
    rect.Owner().SetActive(true);

    ASSERT_NE(mask.GetMesh(), nullptr);
    EXPECT_TRUE(mask.Mesh().IsEmpty()) << "nothing in the interface's own drawing";
    EXPECT_EQ(mask.GetMesh()->Bounds().Size(), Vector3(200, 100, 0));
    EXPECT_EQ(rect.Owner().GetComponent<MeshDrawer>()->SharedMaterial().Get(), &material);
    EXPECT_TRUE(material.Stencil().enabled);
    EXPECT_EQ(material.Stencil().reference, 7) << "a negative reference keeps the material's";
    EXPECT_EQ(material.Stencil().pass, StencilOperation::Replace);
    // A colour mask of 0 lets no colour channel through, which leaves the stencil as the only
    // thing the quad marks.
    EXPECT_EQ(material.ColorMask(), 0);

    // No step runs before the next check, so the mesh has to follow the new size by the time it is
    // asked for.
    rect.SetSizeDelta({50, 50});
    EXPECT_EQ(mask.GetMesh()->Bounds().Size(), Vector3(50, 50, 0));
}

} // namespace
