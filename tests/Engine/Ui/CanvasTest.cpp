/*
 * Checks how canvases in overlay, camera and world mode get their size and which graphics a touch
 * at a screen point finds. It works without reading pixels: tests build rectangles with images,
 * call Step so that the changes take effect, then raycast through InterfaceSystem and compare
 * names, order and hit details. Points are given in a 1080 by 1920 screen, whose centre is (540,
 * 960).
 */
#include "Engine/Ui/Canvas.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/InterfaceSystem.h"
#include "Support/TestWorld.h"

namespace {

class CanvasTest : public TestWorld {
protected:
    // The position is an offset from the parent's centre, since the new rectangle keeps its
    // default anchors and pivot.
    UiImage& AddImage(UiRect& parent, const std::string& name, Vector2 position, Vector2 size) {
        UiRect& rect = UiRect::Create(name, &parent);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect.Owner().AddComponent<UiImage>();
    }

    // Keeps the order RaycastAll returns, topmost first, so comparing the whole list checks
    // sorting as well as hits.
    std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<std::string> names;
        for (const UiHit& hit : InterfaceSystem::Current().RaycastAll(point))
            names.push_back(hit.object->Name());
        return names;
    }
};

TEST_F(CanvasTest, OverlayHasTheScreensSizeAtOnce) {
    UiRect& root = UiRect::Create("Screen");
    root.Owner().AddComponent<Canvas>();
    // No Step has run yet: the size must be right as soon as the canvas is added.
    EXPECT_EQ(root.Size(), Vector2(1080, 1920));
    std::array<Vector3, 4> corners = root.WorldCorners();
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(1080, 1920, 0));
}

TEST_F(CanvasTest, TouchesFindTheTopmostGraphicAcrossCanvasOrdersAndNestedOverrides) {
    UiRect& low = UiRect::Create("Low");
    low.Owner().AddComponent<Canvas>().SetOrder(0);
    UiRect& high = UiRect::Create("High");
    high.Owner().AddComponent<Canvas>().SetOrder(2);
    AddImage(low, "Back", {0, 0}, {400, 400});
    UiImage& popup = AddImage(low, "Popup", {0, 0}, {200, 200});
    Canvas& raised = popup.Owner().AddComponent<Canvas>();
    // Order 5 counts only while the canvas has its own order. It then beats High at 2, although
    // its parent Low is at 0.
    raised.SetOwnOrder(true);
    raised.SetOrder(5);
    AddImage(high, "Front", {0, 0}, {300, 300});
    Step();

    EXPECT_EQ(NamesAt({540, 960}), (std::vector<std::string>{"Popup", "Front", "Back"}));
    raised.SetOwnOrder(false);
    Step();
    EXPECT_EQ(NamesAt({540, 960}), (std::vector<std::string>{"Front", "Popup", "Back"}))
        << "without its own order the nested canvas sorts with its parent";
    // At 180 pixels right of centre only Back is hit: it reaches 200 from the centre, Front 150
    // and Popup 100.
    EXPECT_EQ(NamesAt({540 + 180, 960}), std::vector<std::string>{"Back"});

    // The pointer system sees the topmost graphic, ranked in front of the 3D world.
    std::optional<PointerHit> hit = InterfaceSystem::Current().Raycast({540, 960});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "Front");
    EXPECT_EQ(hit->rank, HitRank::Interface);
    EXPECT_FALSE(hit->camera) << "an overlay has no camera";
    EXPECT_FALSE(hit->worldObject);
}

TEST_F(CanvasTest, CameraCanvasAtANegativePlaneDistanceTakesTouches) {
    SceneObject& eye = SceneObject::Create("Eye");
    eye.GetTransform().SetPosition({3, 0, 0});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetProjection(Projection::Orthographic);
    camera.SetOrthographicSize(4.0f);
    // The canvas plane lies 2 units behind the eye, so the near plane must be further back than
    // that for the plane to be in view.
    camera.SetNearPlane(-10.0f);
    UiRect& root = UiRect::Create("Hud");
    Canvas& canvas = root.Owner().AddComponent<Canvas>();
    canvas.SetMode(CanvasMode::Camera);
    canvas.SetCamera(&camera);
    canvas.SetDistance(-2.0f);
    AddImage(root, "Badge", {300, 0}, {200, 200});
    Step();

    std::vector<UiHit> hits = InterfaceSystem::Current().RaycastAll({540 + 300, 960});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object->Name(), "Badge");
    EXPECT_EQ(hits[0].camera.Get(), &camera);
    EXPECT_NEAR(hits[0].worldPosition.z, -2.0f, 1e-4f);
    // Orthographic size 4 is half the view height, so 8 units cover 1920 pixels. 300 pixels are
    // 1.25 units, and from the eye at x 3 the hit lands at 4.25.
    EXPECT_NEAR(hits[0].worldPosition.x, 3.0f + 300.0f * 8.0f / 1920.0f, 1e-3f);
    EXPECT_TRUE(NamesAt({540 - 300, 960}).empty());
}

TEST_F(CanvasTest, WorldCanvasKeepsItsRectangleAndTakesTouchesThroughItsCamera) {
    SceneObject& eye = SceneObject::Create("Eye");
    eye.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    UiRect& root = UiRect::Create("Sign");
    Canvas& canvas = root.Owner().AddComponent<Canvas>();
    canvas.SetMode(CanvasMode::World);
    canvas.SetCamera(&camera);
    root.SetSizeDelta({400, 200});
    // Scales 400 by 200 canvas units to 4 by 2 world units. Size still reports the unscaled
    // rectangle.
    root.SetLocalScale(Vector3(0.01f));
    root.SetPosition({0, 0, 0});
    root.Owner().AddComponent<UiImage>();
    Step();

    EXPECT_EQ(root.Size(), Vector2(400, 200));
    EXPECT_EQ(NamesAt({540, 960}), std::vector<std::string>{"Sign"});
    EXPECT_TRUE(NamesAt({540, 1500}).empty());
}

} // namespace
