/*
 * Draws small canvases through the real renderer and checks the pixels that come back, covering
 * how interface graphics mix with meshes, cameras, groups and clips. A test builds its scene with
 * the UiFixture helpers, calls Step() to produce a frame, then reads the screen, the frame's
 * counters or a component's state. Changes made after a Step() reach the picture only with the
 * next one, so tests that alter the scene step again before reading. Overlay coordinates run over
 * a 1080 by 1920 screen from its lower-left corner, and sample points are picked by hand to fall
 * inside or outside particular shapes.
 */
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/PrimitiveMesh.h"
#include "Engine/Rendering/TargetTexture.h"
#include "Engine/Ui/Graphics/UiClip.h"
#include "Engine/Ui/UiGroup.h"
#include "UiFixture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace {

/// A graphic of its own shape: a triangle over the lower-left half of its rectangle.
class Wedge : public UiGraphic {
protected:
    // Takes the corners from the current frame on each build, so the shape follows the rectangle's
    // size. The slanted edge runs from the upper-left corner to the lower-right one, leaving the
    // upper-right half empty.
    void BuildMesh(UiMesh& mesh) override {
        Rect rect = Frame().GetRect();
        Vector2 low = rect.Min(), high = rect.Max();
        mesh.AddTriangle({low, Vector2(high.x, low.y), Vector2(low.x, high.y)}, {Vector2(0), Vector2(0), Vector2(0)},
                         Color::White);
    }
};
REGISTER_COMPONENT(Wedge, UiGraphic);

class CanvasDrawingTest : public UiFixture {
protected:
    // The base SetUp may skip the test, and a skip there only returns from that function, so the
    // flag has to be checked before a camera is added. The opaque black background gives later
    // tests a known zero to blend over.
    void SetUp() override {
        UiFixture::SetUp();
        if (!IsSkipped())
            AddCamera({0, 0, -10}, {0, 0, 0}).SetBackground({0, 0, 0, 1});
    }

    /// A red ball, 600 across, in the middle of a blue button that fills an overlay.
    MeshDrawer& AddBallOnAButton() {
        Canvas& screen = AddOverlay("Screen", 0);
        UiImage& button = AddBox(screen.GetTransform(), {0, 0, 1080, 1920}, Color::Blue, "Button");
        MeshDrawer& ball =
            AddDrawer(AddMeshAsset(PrimitiveMesh::Sphere(1.0f)), AddMaterial("Unlit", {1, 0, 0, 1}), {0, 0, 0}, "Ball");
        // Parenting comes before the position and scale, so both count in the button's units:
        // {540, 960} is its centre, and a unit sphere scaled by 300 spans x 240 to 840 and y 660
        // to 1260.
        ball.GetTransform().SetParent(&button.GetTransform(), false);
        ball.GetTransform().SetLocalPosition({540, 960, 0});
        ball.GetTransform().SetLocalScale(Vector3(300));
        return ball;
    }
};

TEST_F(CanvasDrawingTest, MeshInACanvasDrawsOverItsButtonAndUnderALaterCanvas) {
    MeshDrawer& ball = AddBallOnAButton();
    Canvas& popup = AddOverlay("Popup", 1);
    AddBox(popup.GetTransform(), {0, 0, 540, 1920}, Color::Green, "Cover");
    Step();

    Image picture = renderer->ReadScreen();
    // Both ball samples lie within its radius of 300: x = 700 is 160 right of the centre and clear
    // of the cover, which ends at x = 540, while x = 400 is 140 left of the centre and under it.
    // The point {900, 300} is outside the ball and the cover.
    EXPECT_EQ(ScreenPixel(picture, {700, 960}), glm::u8vec4(255, 0, 0, 255)) << "the mesh over its button";
    EXPECT_EQ(ScreenPixel(picture, {400, 960}), glm::u8vec4(0, 255, 0, 255)) << "the later canvas over the mesh";
    EXPECT_EQ(ScreenPixel(picture, {900, 300}), glm::u8vec4(0, 0, 255, 255)) << "the button around the mesh";
    // A mesh that the interface draws must not be drawn by the cameras as well, and this flag
    // tells which of the two has it.
    EXPECT_FALSE(ball.DrawnByCameras());

    // Sorting the popup below the screen puts the mesh back on top.
    popup.SetOrder(-1);
    Step();
    EXPECT_EQ(ScreenPixel(renderer->ReadScreen(), {400, 960}), glm::u8vec4(255, 0, 0, 255));
}

TEST_F(CanvasDrawingTest, AMeshOnALayerThatACameraDrawsIntoATextureIsLeftToThatCamera) {
    constexpr int PictureLayer = 17;
    MeshDrawer& ball = AddBallOnAButton();
    ball.Owner().SetLayer(PictureLayer);
    // What takes the mesh from the interface is an enabled camera with a texture target whose mask
    // holds the mesh's layer. The camera from SetUp stays enabled in both halves of the test, so
    // it alone does not cause the change.
    Camera& picture = AddCamera({0, 0, -10}, {0, 0, 0}, "Picture");
    picture.SetLayerMask(1u << PictureLayer);
    picture.SetTarget(&Assets::Create<TargetTexture>(16, 16, 1, "picture"));
    Step();
    EXPECT_EQ(ScreenPixel(renderer->ReadScreen(), {700, 960}), glm::u8vec4(0, 0, 255, 255))
        << "the interface leaves the mesh to the camera that pictures it";
    EXPECT_TRUE(ball.DrawnByCameras());

    // Disabling the camera is enough to hand the mesh back; its layer, mask and target stay as
    // they were.
    picture.SetEnabled(false);
    Step();
    EXPECT_EQ(ScreenPixel(renderer->ReadScreen(), {700, 960}), glm::u8vec4(255, 0, 0, 255))
        << "with no such camera the interface draws it again";
    EXPECT_FALSE(ball.DrawnByCameras());
}

TEST_F(CanvasDrawingTest, MeshInACanvasIsLitByTheKeyLight) {
    // The direction is the way the light travels: right, down and into the screen. Surfaces facing
    // the upper left therefore receive it.
    AddLight({1, -1, 1});
    Canvas& screen = AddOverlay();
    UiRect& holder = AddRect(screen.GetTransform(), {0, 0, 1080, 1920});
    MeshDrawer& ball = AddDrawer(AddMeshAsset(PrimitiveMesh::Sphere(1.0f, 32, 16)),
                                 AddMaterial("Toy", {0.9f, 0.9f, 0.9f, 1}), {0, 0, 0}, "Ball");
    ball.GetTransform().SetParent(&holder, false);
    ball.GetTransform().SetLocalPosition({540, 960, 0});
    ball.GetTransform().SetLocalScale(Vector3(400));
    Step();

    Image picture = renderer->ReadScreen();
    // The light comes from the upper left, toward the screen.
    float lit = Brightness(ScreenPixel(picture, {400, 1100}));
    // The two samples mirror each other about the centre {540, 960}, offset by (-140, 140) and
    // (140, -140), so they differ in the way the surface faces and not in their distance from the
    // middle. The checks compare brightness with a margin rather than exact colours, which leaves
    // room for changes in shading.
    float shaded = Brightness(ScreenPixel(picture, {680, 820}));
    EXPECT_GT(lit, shaded + 30.0f);
    EXPECT_GT(shaded, 10.0f) << "ambient light reaches the far side";
}

TEST_F(CanvasDrawingTest, GroupsMultiplyAlphaDownTheTree) {
    Canvas& screen = AddOverlay();
    UiRect& outer = AddRect(screen.GetTransform(), {0, 0, 1080, 1920}, "Outer");
    outer.Owner().AddComponent<UiGroup>().SetAlpha(0.5f);
    UiRect& inner = AddRect(outer, {0, 0, 1080, 1920}, "Inner");
    UiGroup& innerGroup = inner.Owner().AddComponent<UiGroup>();
    innerGroup.SetAlpha(0.5f);
    // The inner group allows input itself, so the false expected below can only come from the
    // outer group: one refusal up the tree is enough.
    innerGroup.SetInteractable(true);
    outer.Owner().GetComponent<UiGroup>()->SetInteractable(false);
    AddBox(inner, {0, 0, 1080, 1920}, Color::White, "Paint");
    Step();

    EXPECT_FLOAT_EQ(UiGroup::AlphaAt(inner.Owner()), 0.25f);
    EXPECT_FALSE(UiGroup::InteractableAt(inner.Owner()));
    EXPECT_TRUE(UiGroup::InteractableAt(screen.Owner()));
    // The alphas multiply to 0.5 * 0.5 = 0.25, and 255 * 0.25 is 63.75, hence 64 with a tolerance
    // for rounding.
    glm::u8vec4 pixel = ScreenPixel(renderer->ReadScreen(), {540, 960});
    EXPECT_NEAR(pixel.x, 64, 2) << "white at a quarter over black";

    // An isolated group stops the walk up the tree, so only its own alpha of 0.5 and its own
    // permission count. The queries give the new answer without another Step().
    innerGroup.SetIsolated(true);
    EXPECT_FLOAT_EQ(UiGroup::AlphaAt(inner.Owner()), 0.5f);
    EXPECT_TRUE(UiGroup::InteractableAt(inner.Owner()));
}

TEST_F(CanvasDrawingTest, ClipsCutDrawingToTheirRectanglesAndNest) {
    Canvas& screen = AddOverlay();
    // On the screen the outer clip covers 100 to 700 on both axes. The inner one starts at {400,
    // 100} and would reach x = 1000, but what survives both is x 400 to 700 and y 100 to 400.
    UiRect& outer = AddRect(screen.GetTransform(), {100, 100, 600, 600}, "Outer");
    outer.Owner().AddComponent<UiClip>();
    AddBox(outer, {-100, -100, 1000, 1000}, Color::Red, "Wide");
    UiRect& inner = AddRect(outer, {300, 0, 600, 300}, "Inner");
    inner.Owner().AddComponent<UiClip>();
    AddBox(inner, {-300, 0, 1000, 1000}, Color::Green, "Nested");
    Step();

    MeshDrawer& ball =
        AddDrawer(AddMeshAsset(PrimitiveMesh::Sphere(1.0f)), AddMaterial("Unlit", {0, 0, 1, 1}), {0, 0, 0}, "Ball");
    // The ball joins after the canvas has already been drawn once. Its centre lands at {700, 250}
    // on the screen, right on the outer clip's edge, and its radius of 200 crosses the inner
    // clip's top as well, so one mesh tests both cuts.
    ball.GetTransform().SetParent(&inner, false);
    ball.GetTransform().SetLocalPosition({300, 150, 0});
    ball.GetTransform().SetLocalScale(Vector3(200));
    Step();

    Image picture = renderer->ReadScreen();
    EXPECT_EQ(ScreenPixel(picture, {50, 50}), glm::u8vec4(0, 0, 0, 255)) << "outside the outer clip";
    EXPECT_EQ(ScreenPixel(picture, {650, 250}), glm::u8vec4(0, 0, 255, 255)) << "the mesh inside both clips";
    EXPECT_EQ(ScreenPixel(picture, {800, 250}), glm::u8vec4(0, 0, 0, 255)) << "the mesh cut by the outer clip";
    // This point is 50 left of and 180 above the ball's centre, about 187 away and so within its
    // radius, but y = 430 is past the inner clip's top at 400. The red box shows because only the
    // outer clip applies to it.
    EXPECT_EQ(ScreenPixel(picture, {650, 430}), glm::u8vec4(255, 0, 0, 255)) << "the mesh cut by the inner clip";
    EXPECT_EQ(ScreenPixel(picture, {200, 600}), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(ScreenPixel(picture, {420, 120}), glm::u8vec4(0, 255, 0, 255)) << "inside both clips";
    EXPECT_EQ(ScreenPixel(picture, {200, 200}), glm::u8vec4(255, 0, 0, 255)) << "outside the inner clip";
    EXPECT_EQ(ScreenPixel(picture, {800, 200}), glm::u8vec4(0, 0, 0, 255)) << "the inner reaches past the outer";
}

TEST_F(CanvasDrawingTest, CameraCanvasAtANegativePlaneDistanceIsSeenByAnOrthographicCamera) {
    SceneObject& eye = SceneObject::Create("Eye");
    eye.GetTransform().SetPosition({0, 0, 0});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetProjection(Projection::Orthographic);
    camera.SetOrthographicSize(3.0f);
    // The near plane lies behind the camera so that a canvas at distance -5 still falls within the
    // depth range of -20 to 20.
    camera.SetNearPlane(-20.0f);
    camera.SetFarPlane(20.0f);
    camera.SetOrder(5);
    // Clearing depth alone leaves colour that is already on the screen, so the half of the canvas
    // without a box is expected to stay black.
    camera.SetClear(CameraClear::DepthOnly);
    UiRect& root = UiRect::Create("Hud");
    Canvas& canvas = root.Owner().AddComponent<Canvas>();
    canvas.SetMode(CanvasMode::Camera);
    canvas.SetCamera(&camera);
    canvas.SetDistance(-5.0f);

    // These checks run before any Step(): setting the mode, camera and distance has to place and
    // scale the root immediately, so that children can be laid out against it.
    EXPECT_EQ(root.Size(), GameScreen::Size()) << "a new canvas has its size at once";
    EXPECT_NEAR(root.Position().z, -5.0f, 1e-4f);
    // An orthographic size of 3 is half the view's height, so 6 world units are spread over 1920
    // canvas units, or 0.003125 each.
    EXPECT_NEAR(root.LossyScale().y, 6.0f / 1920.0f, 1e-6f);

    AddBox(root, {540, 0, 540, 1920}, Color::Yellow, "Right Half");
    Step();
    Image picture = renderer->ReadScreen();
    EXPECT_EQ(ScreenPixel(picture, {800, 960}), glm::u8vec4(255, 255, 0, 255));
    EXPECT_EQ(ScreenPixel(picture, {300, 960}), glm::u8vec4(0, 0, 0, 255));
}

TEST_F(CanvasDrawingTest, WorldCanvasSitsInTheScenesDepth) {
    Camera& camera = *World::Current().FindFirst<Camera>();
    UiRect& sign = UiRect::Create("Sign");
    sign.Owner().AddComponent<Canvas>().SetMode(CanvasMode::World);
    sign.SetSize({400, 400});
    // At this scale the 400-unit sign is 4 world units wide. The icon below it in the tree ends up
    // at y = 1 with a radius of 0.6, so it bulges toward the camera out of the sign's plane.
    sign.SetLocalScale(Vector3(0.01f));
    sign.SetPosition({0, 0, 0});
    AddBox(sign, {0, 0, 400, 400}, Color::Green, "Board");
    MeshDrawer& icon =
        AddDrawer(AddMeshAsset(PrimitiveMesh::Sphere(1.0f)), AddMaterial("Unlit", Color::Yellow), {0, 0, 0}, "Icon");
    icon.GetTransform().SetParent(&sign, false);
    icon.GetTransform().SetLocalPosition({0, 100, 0});
    icon.GetTransform().SetLocalScale(Vector3(60));
    // Added after the icon, so it must paint over it although the sphere stands nearer to the
    // camera: within a canvas, tree order decides and not depth. The strip covers y 0.4 to 1.0 in
    // the world, across the icon's lower half.
    AddBox(sign, {0, 240, 400, 60}, Color::Cyan, "Later Strip");

    Mesh& ball = AddMeshAsset(PrimitiveMesh::Sphere(1.0f));
    MeshDrawer& nearer = AddDrawer(ball, AddMaterial("Unlit", Color::Red), {-1.2f, -1, -2}, "Nearer");
    nearer.GetTransform().SetLocalScale(Vector3(0.5f));
    MeshDrawer& farther = AddDrawer(ball, AddMaterial("Unlit", Color::Blue), {1.2f, -1, 2}, "Farther");
    farther.GetTransform().SetLocalScale(Vector3(0.5f));
    // Seen in perspective from z = -10, a point at y = 0.78 and z = -4 lines up with y = 0.78 * 10
    // / 6 = 1.3 on the sign. That is over the icon and above the strip, so the sample tests depth
    // against the mesh.
    MeshDrawer& overIcon = AddDrawer(ball, AddMaterial("Unlit", Color::Magenta), {0, 0.78f, -4}, "Over Icon");
    overIcon.GetTransform().SetLocalScale(Vector3(0.15f));
    Step();

    Image picture = renderer->ReadScreen();
    const struct {
        Vector3 world;
        glm::u8vec4 expected;
        const char* what;
    } rows[] = {
        {{-1.2f, -1, -2}, Rgba(Color::Red), "a nearer 3D object hides the canvas"},
        {{1.2f, -1, 2}, Rgba(Color::Green), "the canvas covers a farther one"},
        {{0.4f, 1.2f, 0}, Rgba(Color::Yellow), "the canvas's mesh over its board"},
        {{0, 0.78f, -4}, Rgba(Color::Magenta), "a nearer 3D object hides the canvas's mesh"},
        {{0, 0.7f, 0}, Rgba(Color::Cyan), "a later graphic covers the mesh that stands out of the canvas"},
    };
    // Each point is projected through the camera to find its pixel, so the rows can be given in
    // world space.
    for (const auto& row : rows)
        EXPECT_EQ(PixelAt(picture, camera, row.world), row.expected) << row.what;
}

TEST_F(CanvasDrawingTest, CameraCanvasSitsInTheScenesDepthAtItsPlaneDistance) {
    Camera& camera = *World::Current().FindFirst<Camera>();
    UiRect& root = UiRect::Create("Hud");
    Canvas& canvas = root.Owner().AddComponent<Canvas>();
    canvas.SetMode(CanvasMode::Camera);
    canvas.SetCamera(&camera);
    // The camera stands at z = -10, which puts the canvas plane at z = -5. The balls have a radius
    // of 0.5 and lie wholly on either side of it, at -7 and -2.
    canvas.SetDistance(5.0f);
    AddBox(root, {0, 0, 1080, 1920}, Color::Green, "Backdrop");
    Mesh& ball = AddMeshAsset(PrimitiveMesh::Sphere(0.5f));
    AddDrawer(ball, AddMaterial("Unlit", Color::Red), {-1, 0, -7}, "Before The Plane");
    AddDrawer(ball, AddMaterial("Unlit", Color::Blue), {1, 0, -2}, "Behind The Plane");
    Step();

    Image picture = renderer->ReadScreen();
    EXPECT_EQ(PixelAt(picture, camera, {-1, 0, -7}), Rgba(Color::Red));
    EXPECT_EQ(PixelAt(picture, camera, {1, 0, -2}), Rgba(Color::Green));
}

TEST_F(CanvasDrawingTest, GroupAlphaFadesMeshesShowingOnlyTheirNearestSurface) {
    Canvas& screen = AddOverlay();
    UiRect& holder = AddRect(screen.GetTransform(), {0, 0, 1080, 1920}, "Holder");
    UiGroup& group = holder.Owner().AddComponent<UiGroup>();
    group.SetAlpha(0.5f);
    // The far part comes first in the mesh, so that without care it would show through the near one.
    MeshData far = PrimitiveMesh::Sphere(1.0f);
    far.Fill({0, 0, 1, 1});
    far.Transform(glm::translate(Matrix4(1.0f), Vector3(0, 0, 0.5f)));
    MeshData both = PrimitiveMesh::Sphere(1.0f);
    both.Fill({1, 0, 0, 1});
    both.Transform(glm::translate(Matrix4(1.0f), Vector3(0, 0, -0.5f)));
    // Appending keeps the order of the triangles: `far` now holds the blue sphere followed by the
    // red one, while `both` is still the red one alone. Plain blending in that order would leave
    // about a quarter of blue under the red.
    far.Append(both);
    // The white material leaves the colours filled into the mesh unchanged.
    MeshDrawer& pair = AddDrawer(AddMeshAsset(far), AddMaterial("Unlit", Color::White), {0, 0, 0}, "Pair");
    pair.GetTransform().SetParent(&holder, false);
    pair.GetTransform().SetLocalPosition({540, 960, 0});
    pair.GetTransform().SetLocalScale(Vector3(300));
    Step();

    glm::u8vec4 pixel = ScreenPixel(renderer->ReadScreen(), {540, 960});
    EXPECT_NEAR(pixel.x, 128, 2) << "red at half over black";
    EXPECT_LE(pixel.z, 2) << "the far part does not show through";

    // The two ends of the range are checked exactly: nothing may remain at 0, and 1 must give the
    // full colour with no trace of blending.
    group.SetAlpha(0.0f);
    Step();
    EXPECT_EQ(ScreenPixel(renderer->ReadScreen(), {540, 960}), glm::u8vec4(0, 0, 0, 255)) << "hidden at 0";
    group.SetAlpha(1.0f);
    Step();
    EXPECT_EQ(ScreenPixel(renderer->ReadScreen(), {540, 960}), glm::u8vec4(255, 0, 0, 255)) << "whole at 1";
}

TEST_F(CanvasDrawingTest, MirroredGraphicsDrawFromEitherSide) {
    Canvas& screen = AddOverlay();
    UiImage& flipped = AddBox(screen.GetTransform(), {100, 100, 300, 300}, Color::Red, "Flipped");
    // Both boxes turn about their left edge, so they land beside where they were placed: this one
    // moves from x 100 to 400 over to -200 to 100, and the next from 600 to 900 over to 300 to
    // 600. Either change shows the back of the quad, which would vanish if back faces were culled.
    flipped.GetTransform().SetLocalScale({-1, 1, 1});
    UiImage& turned = AddBox(screen.GetTransform(), {600, 600, 300, 300}, Color::Green, "Turned");
    turned.GetTransform().SetLocalEulerAngles({0, 180, 0});
    Step();

    Image picture = renderer->ReadScreen();
    EXPECT_EQ(ScreenPixel(picture, {50, 250}), glm::u8vec4(255, 0, 0, 255)) << "mirrored about its left edge";
    EXPECT_EQ(ScreenPixel(picture, {450, 750}), glm::u8vec4(0, 255, 0, 255)) << "seen from behind";
}

TEST_F(CanvasDrawingTest, GraphicsBuildTheirOwnShapes) {
    Canvas& screen = AddOverlay();
    Wedge& wedge = AddRect(screen.GetTransform(), {100, 100, 800, 800}, "Wedge").Owner().AddComponent<Wedge>();
    wedge.SetColor(Color::Yellow);
    Step();

    Image picture = renderer->ReadScreen();
    // The box spans 100 to 900, so its diagonal is where x + y = 1000. The first point sums to 600
    // and lies inside the triangle; the second sums to 1400 and lies outside.
    EXPECT_EQ(ScreenPixel(picture, {300, 300}), glm::u8vec4(255, 255, 0, 255));
    EXPECT_EQ(ScreenPixel(picture, {700, 700}), glm::u8vec4(0, 0, 0, 255)) << "beyond the diagonal";
}

TEST_F(CanvasDrawingTest, QuadsOfOneTextureShareADrawCall) {
    Canvas& screen = AddOverlay();
    for (int i = 0; i < 20; ++i)
        AddBox(screen.GetTransform(), {float(i) * 50, 0, 40, 40}, Color::White);
    Step();
    // The first row sets the baseline, so the test does not depend on how many calls the rest of
    // the frame takes. The second row also has another colour, which must not split the batch.
    int calls = renderer->LastFrame().drawCalls;
    for (int i = 0; i < 20; ++i)
        AddBox(screen.GetTransform(), {float(i) * 50, 100, 40, 40}, Color::Red);
    Step();
    EXPECT_EQ(renderer->LastFrame().drawCalls, calls) << "forty plain quads in one call as twenty";
}

TEST_F(CanvasDrawingTest, OnlyAnOpaquePanelOverTheWholeViewSparesTheCameraItsWorld) {
    // The finer sphere has far more triangles than a panel, which lets the frame's triangle count
    // tell whether the world was drawn.
    Mesh& ballMesh = AddMeshAsset(PrimitiveMesh::Sphere(1.0f, 32, 16));
    AddDrawer(ballMesh, AddMaterial("Unlit", {1, 0, 0, 1}), {0, 0, 0}, "Ball");
    auto& opaque = Assets::Create<Texture>(Image(4, 4, {200, 120, 40, 255}));
    Image holed(4, 4, {200, 120, 40, 255});
    // A single texel with zero alpha is enough for the whole picture to stop counting as opaque.
    holed.SetPixel(3, 3, {200, 120, 40, 0});
    auto& clearPixel = Assets::Create<Texture>(std::move(holed));
    enum class Picture { None, Opaque, ClearPixel };
    // Fields left out of a row take these defaults, so a row that names only its area is an
    // opaque, untextured, upright panel that is expected not to hide the world.
    struct Case {
        const char* what;
        Vector4 area;
        float alpha = 1.0f;
        Picture picture = Picture::None;
        float groupAlpha = 1.0f;
        std::optional<Vector4> clip;
        float tilt = 0.0f; ///< degrees
        bool hides = false;
    };
    // Most rows break one condition each. The panel of height 1910 leaves 10 units open at the
    // top, and the clip leaves everything above y = 1000 open. The tilted panel still covers the
    // whole screen at 5 degrees, yet is expected to leave the world drawn: a rotated panel does
    // not count as a cover.
    const Case cases[] = {
        {"an opaque colour over the screen", {0, 0, 1080, 1920}, 1.0f, Picture::None, 1.0f, {}, 0.0f, true},
        {"an opaque picture larger than the screen",
         {-50, -50, 1200, 2000},
         1.0f,
         Picture::Opaque,
         1.0f,
         {},
         0.0f,
         true},
        {"a picture with one clear pixel", {0, 0, 1080, 1920}, 1.0f, Picture::ClearPixel},
        {"a colour not quite opaque", {0, 0, 1080, 1920}, 0.99f},
        {"a faded group", {0, 0, 1080, 1920}, 1.0f, Picture::None, 0.9f},
        {"a panel short of the top", {0, 0, 1080, 1910}},
        {"a clip cutting into the panel", {0, 0, 1080, 1920}, 1.0f, Picture::None, 1.0f, Vector4(0, 0, 1080, 1000)},
        {"a tilted panel wider than the screen", {-600, -600, 2280, 3120}, 1.0f, Picture::None, 1.0f, {}, 5.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        Canvas& canvas = AddOverlay("Cover");
        Transform* parent = &canvas.GetTransform();
        if (row.clip) {
            parent = &AddRect(*parent, *row.clip, "Clip");
            parent->Owner().AddComponent<UiClip>();
        }
        if (row.groupAlpha < 1.0f)
            canvas.Owner().AddComponent<UiGroup>().SetAlpha(row.groupAlpha);
        UiImage& panel = AddBox(*parent, row.area, {1, 1, 1, row.alpha}, "Panel");
        if (row.picture != Picture::None)
            panel.SetTexture(row.picture == Picture::Opaque ? &opaque : &clearPixel);
        panel.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(row.tilt), Vector3(0, 0, 1)));
        Step();

        // The total includes the interface's own triangles, so this compares with the ball's count
        // instead of with zero.
        bool drewTheWorld = renderer->LastFrame().triangles >= int64_t(ballMesh.TriangleCount());
        EXPECT_EQ(drewTheWorld, !row.hides);
        if (row.hides) {
            // The panel's white tint leaves the picture's colour as it is, and without a picture
            // the tint itself shows.
            glm::u8vec4 shown = row.picture == Picture::Opaque ? glm::u8vec4(200, 120, 40, 255) : glm::u8vec4(255);
            EXPECT_EQ(ScreenPixel(renderer->ReadScreen(), {540, 960}), shown);
        }
        // The canvas has to go inactive before the next row, or an opaque cover from an earlier
        // row would go on hiding the world.
        canvas.Owner().SetActive(false);
    }

    // A picture that later loses its opacity no longer hides the world.
    Canvas& canvas = AddOverlay("Cover");
    AddBox(canvas.GetTransform(), {0, 0, 1080, 1920}, Color::White, "Panel").SetTexture(&opaque);
    Step();
    // Confirms that the panel hides the world first; otherwise the check after the change would
    // prove nothing.
    EXPECT_LT(renderer->LastFrame().triangles, int64_t(ballMesh.TriangleCount()));
    // The texture object stays the same and only its pixels change, so opacity must be judged
    // again after an upload and not just when the picture is assigned.
    opaque.SetPixels(clearPixel.Pixels());
    Step();
    EXPECT_GE(renderer->LastFrame().triangles, int64_t(ballMesh.TriangleCount()));
}

TEST_F(CanvasDrawingTest, APanelSparesOnlyTheCamerasWhoseViewItCovers) {
    // Turns off the camera from SetUp, which leaves the three cameras made below as the only ones
    // drawing.
    for (Camera* camera : World::Current().FindAll<Camera>())
        camera->SetEnabled(false);
    auto& target = Assets::Create<TargetTexture>(16, 16);
    Camera& intoTexture = AddCamera({0, 0, -10}, {0, 0, 0}, "IntoTexture");
    intoTexture.SetTarget(&target);
    Camera& lower = AddCamera({0, 0, -10}, {0, 0, 0}, "Lower");
    // The lower half of the view is y 0 to 960, exactly the area of the blue box, so a cover that
    // meets the viewport's edges is enough. The upper camera's half, 960 to 1920, is untouched by
    // it.
    lower.SetViewport({0, 0, 1, 0.5f});
    Camera& upper = AddCamera({0, 0, -10}, {0, 0, 0}, "Upper");
    upper.SetViewport({0, 0.5f, 1, 0.5f});
    // Counts the draws of each camera through its event. A camera that was spared never gets an
    // entry, and looking it up below then yields 0.
    std::map<const Camera*, int> draws;
    for (Camera* camera : {&intoTexture, &lower, &upper})
        camera->BeforeDraw.Add(camera, [&draws](Camera& drawn) { ++draws[&drawn]; });
    AddDrawer(AddMeshAsset(PrimitiveMesh::Sphere(1.0f)), AddMaterial("Unlit", {1, 0, 0, 1}), {0, 0, 0}, "Ball");
    Canvas& canvas = AddOverlay("Cover");
    AddBox(canvas.GetTransform(), {0, 0, 1080, 960}, Color::Blue, "LowerHalf");
    Step();

    EXPECT_EQ(draws[&intoTexture], 1) << "a target lies under no interface";
    EXPECT_EQ(draws[&lower], 0);
    EXPECT_EQ(draws[&upper], 1);
    EXPECT_EQ(ScreenPixel(renderer->ReadScreen(), {540, 400}), glm::u8vec4(0, 0, 255, 255));
}

} // namespace
