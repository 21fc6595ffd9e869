/*
 * Draws small scenes through the renderer and checks them by colours read from the picture and by
 * the frame's counts of draw calls, triangles, culled and occluded objects. A test builds its
 * scene, calls Step to draw a frame, then reads the screen or a target texture; a later change
 * needs another Step, or a direct Render on a camera that draws on demand. Several tests keep
 * changing one scene, so their later checks rest on the state left by the earlier ones.
 */
#include "Engine/Rendering/LineDrawer.h"
#include "Engine/Rendering/ModelBuilder.h"
#include "Engine/Rendering/TargetTexture.h"
#include "RenderFixture.h"

#include <functional>

namespace {

class RenderSystemTest : public RenderFixture {};

// The same floor points are compared with the box's shadow on and off, so shading, floor colour
// and camera angle cancel out and only the shadow is left to differ.
TEST_F(RenderSystemTest, ShadowDarkensTheFloorBesideABoxOnTheLightsSide) {
    Camera& camera = AddCamera({0.0f, 8.0f, -6.0f}, {0.0f, 0.0f, 0.0f});
    Light& light = AddLight({1.0f, -1.0f, 0.0f});
    light.SetShadowStrength(1.0f);
    Material& toy = AddMaterial("Toy", {0.9f, 0.9f, 0.9f, 1.0f});
    AddDrawer(AddMeshAsset(PrimitiveMesh::Plane({12.0f, 12.0f})), toy, {0, 0, 0}, "Floor");
    MeshDrawer& box = AddDrawer(AddMeshAsset(PrimitiveMesh::RoundedBox({1, 1, 1}, 0.1f)), toy, {0, 0.5f, 0}, "Box");

    // With the light going down and toward +x, the box's top edge shades the floor from x = 0.5 to about 1.5.
    Vector3 shaded{1.0f, 0.0f, 0.0f};
    Vector3 open{-2.5f, 0.0f, 0.0f};
    Step();
    Image withShadow = renderer->ReadScreen();
    box.SetCastsShadows(false);
    Step();
    Image without = renderer->ReadScreen();

    EXPECT_LT(Brightness(PixelAt(withShadow, camera, shaded)), Brightness(PixelAt(without, camera, shaded)) - 40.0f);
    EXPECT_NEAR(Brightness(PixelAt(withShadow, camera, open)), Brightness(PixelAt(without, camera, open)), 2.0f);
}

// A camera drawing into a texture leaves undrawn pixels fully clear: its background is opaque
// green, yet the corner must read 0 in all four channels, alpha included.
TEST_F(RenderSystemTest, TargetTextureGetsTheCamerasPictureOnATransparentGround) {
    auto& target = Assets::Create<TargetTexture>(64, 64, 4);
    Camera& camera = AddCamera({0, 0, -5}, {0, 0, 0});
    camera.SetTarget(&target);
    camera.SetBackground({0.0f, 1.0f, 0.0f, 1.0f});
    AddDrawer(AddMeshAsset(PrimitiveMesh::Sphere(1.0f)), AddMaterial("Unlit", {1, 0, 0, 1}), {0, 0, 0});
    Step();

    Image picture = renderer->ReadPixels(target);
    ASSERT_EQ(picture.width, 64);
    EXPECT_EQ(picture.Pixel(32, 32), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(picture.Pixel(1, 1), glm::u8vec4(0, 0, 0, 0));
    // The screen has no camera of its own, so it keeps the bars' black.
    EXPECT_EQ(renderer->ReadScreen().Pixel(135, 240), glm::u8vec4(0, 0, 0, 255));
}

// The first Render draws blue paint, which then turns yellow. Two ordinary frames must leave the
// texture blue, and only the second Render brings the yellow in.
TEST_F(RenderSystemTest, OnDemandCameraDrawsOnlyWhenAsked) {
    auto& target = Assets::Create<TargetTexture>(16, 16);
    Camera& camera = AddCamera({0, 0, -5}, {0, 0, 0});
    camera.SetTarget(&target);
    camera.SetDrawsEveryFrame(false);
    Material& paint = AddMaterial("Unlit", {0, 0, 1, 1});
    AddDrawer(AddMeshAsset(PrimitiveMesh::Sphere(2.0f)), paint, {0, 0, 0});
    camera.Render();
    paint.SetMainColor({1, 1, 0, 1});
    Step(2);
    EXPECT_EQ(renderer->ReadPixels(target).Pixel(8, 8), glm::u8vec4(0, 0, 255, 255));
    camera.Render();
    EXPECT_EQ(renderer->ReadPixels(target).Pixel(8, 8), glm::u8vec4(255, 255, 0, 255));
}

// In an orthographic view depth may be negative: the ball at z = -4 is 4 units behind the camera
// but inside the range -10 to 10, so it must be neither culled nor clipped.
TEST_F(RenderSystemTest, OrthographicCameraWithNegativeNearDrawsWhatIsBehindIt) {
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
    camera.SetProjection(Projection::Orthographic);
    camera.SetOrthographicSize(2.0f);
    camera.SetNearPlane(-10.0f);
    camera.SetFarPlane(10.0f);
    AddDrawer(AddMeshAsset(PrimitiveMesh::Sphere(0.5f)), AddMaterial("Unlit", {1, 0, 0, 1}), {0, 0, -4});
    Step();

    EXPECT_EQ(renderer->LastFrame().culled, 0);
    EXPECT_EQ(PixelAt(renderer->ReadScreen(), camera, {0, 0, -4}), glm::u8vec4(255, 0, 0, 255));
    // Screen rays start on the near plane, here 10 units behind the camera at the origin, so z is
    // 0 - 10 = -10.
    Ray ray = camera.ScreenRay(GameScreen::Size() * 0.5f);
    EXPECT_NEAR(ray.Origin().z, -10.0f, 1e-4f);
}

// Two of the three balls must go, leaving one call with one ball's triangles. At x = 50 and z = 5
// a ball stands about 84 degrees off the view axis, far outside the narrow picture.
TEST_F(RenderSystemTest, CullingDropsWhatIsBehindThePerspectiveCamera) {
    AddCamera({0, 0, 0}, {0, 0, 1});
    Mesh& ball = AddMeshAsset(PrimitiveMesh::Sphere(0.5f, 16, 8));
    Material& paint = AddMaterial("Unlit", {1, 1, 1, 1});
    AddDrawer(ball, paint, {0, 0, 5}, "Ahead");
    AddDrawer(ball, paint, {0, 0, -5}, "Behind");
    AddDrawer(ball, paint, {50, 0, 5}, "FarAside");
    Step();

    EXPECT_EQ(renderer->LastFrame().culled, 2);
    EXPECT_EQ(renderer->LastFrame().drawCalls, 1);
    EXPECT_EQ(renderer->LastFrame().triangles, int64_t(ball.TriangleCount()));
}

TEST_F(RenderSystemTest, CullingDropsWhatIsShrunkBelowAPixelButKeepsWhatIsSmallYetSeen) {
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
    Mesh& ball = AddMeshAsset(PrimitiveMesh::Sphere(0.5f, 16, 8));
    Material& paint = AddMaterial("Unlit", {1, 1, 1, 1});
    // A good shrunk away to a thousandth of its size, as the game hides what a customer carries off.
    AddDrawer(ball, paint, {1, 0, 5}, "Shrunk").GetTransform().SetLocalScale(Vector3(0.001f));
    // A few pixels across, far off.
    AddDrawer(ball, paint, {0, 0, 30}, "Distant").GetTransform().SetLocalScale(Vector3(0.5f));
    Step();

    EXPECT_EQ(renderer->LastFrame().culled, 1);
    EXPECT_EQ(renderer->LastFrame().triangles, int64_t(ball.TriangleCount()));
    EXPECT_EQ(PixelAt(renderer->ReadScreen(), camera, {0, 0, 30}), glm::u8vec4(255, 255, 255, 255));
}

// An object is occluded only when walls cover all of it that the picture can show. Projected from
// the camera at z = -10 onto the wall's plane, FarBehind lands at x = 1 * 10 / 30 = 0.33, well
// within the wall's edge at 1.5, while PeekingPast lands at 2 * 10 / 12 = 1.67 and stays visible.
TEST_F(RenderSystemTest, AnOccludingWallHidesOnlyWhatLiesWhollyBehindIt) {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    ModelShape slab;
    slab.form = BoxShape{{3.0f, 3.0f, 0.4f}, 0.1f};
    slab.occludes = true;
    ModelRecipe recipe;
    recipe.shapes = {slab};
    recipe.triangles = 0;
    Mesh& wallMesh = AddMeshAsset(BuildModelAtDetail(recipe, 1.0f));
    Material& wallPaint = AddMaterial("Unlit", {0, 0, 1, 1});
    MeshDrawer& wall = AddDrawer(wallMesh, wallPaint, {0, 0, 0}, "Wall");
    Mesh& ball = AddMeshAsset(PrimitiveMesh::Sphere(0.5f, 16, 8));
    Material& paint = AddMaterial("Unlit", {1, 0, 0, 1});
    CompareFunction usualDepthTest = paint.DepthTest();
    AddDrawer(ball, paint, {0, 0, 3}, "Behind");
    AddDrawer(ball, paint, {1, 1, 20}, "FarBehind");
    // Beyond the wall's plane, but seen past its edge.
    AddDrawer(ball, paint, {2, 0, 2}, "PeekingPast");
    AddDrawer(ball, paint, {0, 0, -3}, "InFront");
    // Its middle lies behind the wall, but its 200 units of length run out on both sides, so it is
    // not hidden from this distance.
    AddDrawer(AddMeshAsset(PrimitiveMesh::RoundedBox({200, 0.2f, 0.2f}, 0.05f)), paint, {0, 0, 5}, "LongRod");
    Step();

    EXPECT_EQ(renderer->LastFrame().occluded, 2);
    Image picture = renderer->ReadScreen();
    EXPECT_EQ(PixelAt(picture, camera, {2, 0, 2}), glm::u8vec4(255, 0, 0, 255)) << "the ball past the edge";
    EXPECT_EQ(PixelAt(picture, camera, {0, 0, -3}), glm::u8vec4(255, 0, 0, 255)) << "the ball in front";
    EXPECT_EQ(PixelAt(picture, camera, {1, 1, 0}), glm::u8vec4(0, 0, 255, 255));

    // Rows run in order on one scene. The camera's place and aim are reset before each row, but
    // near plane, materials and added walls carry over, so adding or moving a row can change what
    // later ones count.
    struct Case {
        const char* what;
        std::function<void()> change;
        int occluded;
    } cases[] = {
        {"seen from the other side, the ball in front is the one hidden",
         [&] {
             // From z = 12 the wall hides InFront at z = -3; FarBehind at z = 20 is now behind the
             // camera and does not count as occluded.
             camera.GetTransform().SetPosition({0, 0, 12});
             camera.GetTransform().LookAt({0, 0, 0});
         },
         1},
        {"close to the wall, all of a long rod that the picture holds lies behind it",
         [&] {
             // Only the position changes, so the camera still looks along +z. The wall's face is
             // 1.8 away, and its half width of 1.5 covers 1.5 * 7 / 1.8 = 5.8 to each side at the
             // rod's depth, more than the picture takes in. Behind, FarBehind and the rod make
             // three.
             camera.GetTransform().SetPosition({0, 0, -2});
         },
         3},
        {"a wall that the near plane cuts hides nothing",
         [&] {
             // The near plane falls at z = -0.25 + 0.3 = 0.05, inside the slab that spans -0.2 to
             // 0.2, so its front face is cut away and things behind could show.
             camera.SetNearPlane(0.3f);
             camera.GetTransform().SetPosition({0, 0, -0.25f});
         },
         0},
        {"a see-through wall hides nothing",
         [&] {
             wall.SetSharedMaterial(&AddMaterial("Unlit Transparent", {0, 0, 1, 0.5f}));
         },
         0},
        {"a wall drawn only into depth hides nothing",
         [&] {
             wall.SetSharedMaterial(&wallPaint);
             wallPaint.SetColorMask(0);
         },
         0},
        {"a ball drawn over everything stays",
         [&] {
             // All four channels are written again, so the wall could hide things once more; what
             // keeps the balls and the rod now is their shared paint, which passes the depth test
             // at any distance.
             wallPaint.SetColorMask(15);
             paint.SetDepthTest(CompareFunction::Always);
         },
         0},
        {"a second wall overlapping the first hides what lies behind the two together",
         [&] {
             // The second wall spans x from 1.1 to 4.1 and overlaps the first, which ends at 1.5.
             // PeekingPast, centred at 1.67 on the wall's plane, is now covered as well, which
             // brings the count from 2 to 3.
             paint.SetDepthTest(usualDepthTest);
             AddDrawer(wallMesh, wallPaint, {2.6f, 0, 0}, "SecondWall");
         },
         3},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.GetTransform().LookAt({0, 0, 0});
        row.change();
        Step();
        EXPECT_EQ(renderer->LastFrame().occluded, row.occluded);
    }
}

TEST_F(RenderSystemTest, EqualMeshesWithMaterialsThatLookAlikeDrawInOneCall) {
    AddCamera({0, 4, -12}, {0, 0, 0});
    AddLight({0.3f, -1.0f, 0.4f});
    Mesh& ball = AddMeshAsset(PrimitiveMesh::Sphere(0.4f, 16, 8));
    Material& shared = AddMaterial("Toy", {1, 0.5f, 0.2f, 1});
    std::vector<MeshDrawer*> drawers;
    for (int i = 0; i < 6; ++i)
        drawers.push_back(&AddDrawer(ball, shared, {float(i) - 2.5f, 0, 0}));
    // Batching must not lose a ball: the total stays at six balls' worth while the call count
    // rises as the drawers come to differ.
    int64_t six = 6 * int64_t(ball.TriangleCount());

    Step();
    EXPECT_EQ(renderer->LastFrame().drawCalls, 1) << "shared";
    EXPECT_EQ(renderer->LastFrame().triangles, six);

    // The call is made for its effect: it gives this drawer a material copy of its own. The copy
    // still equals the shared one, so batching has to compare looks and not addresses.
    drawers[0]->GetMaterial();
    Step();
    EXPECT_EQ(renderer->LastFrame().drawCalls, 1) << "an untouched copy still looks alike";

    drawers[1]->GetMaterial()->SetMainColor({0, 0, 1, 1});
    Step();
    EXPECT_EQ(renderer->LastFrame().drawCalls, 2) << "a recoloured copy";
    EXPECT_EQ(renderer->LastFrame().triangles, six);

    // A negative scale on one axis reverses the triangles' winding, so this ball can't share a
    // call with the unmirrored ones.
    drawers[2]->GetTransform().SetLocalScale({-1, 1, 1});
    Step();
    EXPECT_EQ(renderer->LastFrame().drawCalls, 3) << "a mirrored one winds the other way";
    EXPECT_GE(renderer->PeakDrawCalls(), 3);
}

// Grey 0.5 under blue, then red, each at half strength, gives about (0.62, 0.12, 0.38): red leads
// blue by some 64 levels. In the wrong order blue would lead by as much, so a margin of 40 tells
// the two apart.
TEST_F(RenderSystemTest, TransparentThingsDrawBackToFrontWhateverTheirOrderOfMaking) {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    Mesh& card = AddMeshAsset(PrimitiveMesh::RoundedBox({2, 2, 0.01f}, 0.0f, 1));
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near made first" : "far made first");
        std::vector<SceneObject*> made;
        for (int i = 0; i < 2; ++i) {
            bool makeNear = (i == 0) == nearFirst;
            Material& glass = AddMaterial("Unlit Transparent", makeNear ? Color{1, 0, 0, 0.5f} : Color{0, 0, 1, 0.5f});
            made.push_back(&AddDrawer(card, glass, {0, 0, makeNear ? -1.0f : 1.0f}).Owner());
        }
        Step();
        glm::u8vec4 pixel = PixelAt(renderer->ReadScreen(), camera, {0, 0, 0});
        EXPECT_GT(pixel.x, pixel.z + 40) << "the near red card is drawn last, over the blue one";
        // The next round uses the same places, so the old cards must be gone before it draws.
        for (SceneObject* object : made)
            World::Current().DestroyImmediate(*object);
    }
}

TEST_F(RenderSystemTest, MeshesAndTexturesEditedAtRunTimeShowTheirNewContent) {
    Camera& camera = AddCamera({0, 6, 0.01f}, {0, 0, 0});
    Mesh& floor = AddMeshAsset(PrimitiveMesh::Plane({4, 4}));
    Image stripes(2, 2, {255, 0, 0, 255});
    stripes.SetPixel(0, 1, {0, 0, 255, 255});
    stripes.SetPixel(1, 1, {0, 0, 255, 255});
    auto& texture = Assets::Create<Texture>(stripes);
    // Without nearest filtering the 2 by 2 texture would blend red into blue, and the exact
    // colours below would not hold.
    texture.SetFilter(TextureFilter::Nearest);
    Material& paint = AddMaterial("Unlit", {1, 1, 1, 1});
    paint.SetMainTexture(&texture);
    AddDrawer(floor, paint, {0, 0, 0});
    Step();
    Image picture = renderer->ReadScreen();
    // Rows of a picture run from the top; the camera looks down with +z up the screen.
    EXPECT_EQ(PixelAt(picture, camera, {0, 0, 1}), glm::u8vec4(255, 0, 0, 255)) << "top row at the top";
    EXPECT_EQ(PixelAt(picture, camera, {0, 0, -1}), glm::u8vec4(0, 0, 255, 255));

    // Both edits must arrive for cyan to show: vertex colour and texel are multiplied, so cyan
    // over the old red texel would give black, and the white texel without the new vertex colours
    // would show no cyan.
    floor.SetColors(std::vector<glm::vec4>(floor.Data().VertexCount(), glm::vec4(0, 1, 1, 1)));
    texture.SetPixels(Image(1, 1, {255, 255, 255, 255}));
    Step();
    EXPECT_EQ(PixelAt(renderer->ReadScreen(), camera, {0, 0, 1}), glm::u8vec4(0, 255, 255, 255));
}

TEST_F(RenderSystemTest, LinesAndOverlayQuadsAreDrawnAndCounted) {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    SceneObject& object = SceneObject::Create("Line");
    LineDrawer& line = object.AddComponent<LineDrawer>();
    line.SetPoints({{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}});
    line.SetWidths(0.5f, 0.5f);
    line.SetSharedMaterial(&AddMaterial("Unlit", {0, 1, 0, 1}));
    renderer->Overlay().AddRect({0, 0, 100, 100}, {1, 1, 1, 1});
    renderer->Overlay().AddRect({100, 0, 100, 100}, {1, 0, 1, 1});
    // The last value is a clip with its corner at 300, 300 and a size of 50 by 50, so only the
    // quarter of the rectangle up to 350 shows.
    renderer->Overlay().AddRect({300, 300, 100, 100}, {1, 1, 0, 1}, {}, Vector4(300, 300, 50, 50));
    Step();

    EXPECT_EQ(renderer->LastFrame().drawCalls, 2) << "the line, and the three untextured quads together";
    // Three points make two segments of two triangles each, 4 in all, and three rectangles make 6.
    // The clip on the third rectangle changes neither the overlay's single call nor its triangle
    // count.
    EXPECT_EQ(renderer->LastFrame().triangles, 4 + 6);
    Image picture = renderer->ReadScreen();
    EXPECT_EQ(PixelAt(picture, camera, {1.5f, 0, 0}), glm::u8vec4(0, 255, 0, 255));
    // Overlay points are in screen units, not picture pixels: x = 320 is valid though the picture
    // is 270 wide. ScreenToWindow converts them and the row is flipped as in PixelAt, but nothing
    // is clamped, so a point must lie on the screen.
    auto screenPixel = [&](Vector2 point) {
        Vector2 window = GameScreen::ScreenToWindow(point);
        return picture.Pixel(int(window.x), picture.height - 1 - int(window.y));
    };
    EXPECT_EQ(screenPixel({50, 50}), glm::u8vec4(255, 255, 255, 255));
    EXPECT_EQ(screenPixel({150, 50}), glm::u8vec4(255, 0, 255, 255));
    EXPECT_EQ(screenPixel({320, 320}), glm::u8vec4(255, 255, 0, 255)) << "inside the clip";
    EXPECT_NE(screenPixel({380, 380}), glm::u8vec4(255, 255, 0, 255)) << "clipped away";
}

TEST_F(RenderSystemTest, CameraHooksRunAroundItsDrawingAndCamerasDrawInOrder) {
    Camera& late = AddCamera({0, 0, -5}, {0, 0, 0}, "Late");
    Camera& early = AddCamera({0, 0, -5}, {0, 0, 0}, "Early");
    // The camera made first gets the higher order, so the journal shows that order, not creation,
    // decides which draws first.
    late.SetOrder(2);
    // A full clear by the later camera would paint over the early one's half.
    late.SetClear(CameraClear::DepthOnly);
    early.SetViewport({0, 0, 0.5f, 1});
    std::vector<std::string> journal;
    SceneObject& listener = SceneObject::Create("Listener");
    Transform& owner = listener.GetTransform();
    for (Camera* camera : {&late, &early}) {
        camera->BeforeDraw.Add(&owner, [&](Camera& drawn) { journal.push_back(drawn.Owner().Name() + " before"); });
        camera->AfterDraw.Add(&owner, [&](Camera& drawn) { journal.push_back(drawn.Owner().Name() + " after"); });
    }
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Early before", "Early after", "Late before", "Late after"}));
    Image picture = renderer->ReadScreen();
    EXPECT_EQ(picture.Pixel(40, 240), glm::u8vec4(128, 128, 128, 255)) << "the early camera's left half";
    EXPECT_EQ(picture.Pixel(230, 240), glm::u8vec4(0, 0, 0, 255)) << "the late one clears only depth";
}

TEST_F(RenderSystemTest, AToyBlendsTowardItsLerpColourByTheValueOnlyUnderTheKeyword) {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    AddLight({0.0f, 0.0f, 1.0f});
    Material& toy = AddMaterial("Toy", {0.9f, 0.1f, 0.1f, 1});
    toy.SetColor("lerpColor", {0.1f, 0.1f, 0.9f, 1});
    toy.SetFloat("glossStrength", 0);
    AddDrawer(AddMeshAsset(PrimitiveMesh::RoundedBox({3, 3, 0.2f}, 0.0f, 1)), toy, {0, 0, 0});
    auto centre = [&] {
        Step();
        return PixelAt(renderer->ReadScreen(), camera, {0, 0, 0});
    };

    toy.SetFloat("_LerpValue", 1);
    glm::u8vec4 untinted = centre();
    EXPECT_GT(untinted.x, untinted.z + 60) << "without the keyword the value does nothing";

    toy.EnableKeyword("SF_COLOR_LERP");
    glm::u8vec4 tinted = centre();
    EXPECT_GT(tinted.z, tinted.x + 60);
    EXPECT_LT(tinted.x + 60, untinted.x);

    // With the keyword still on, a value of 0 must give back the plain colour, so the keyword
    // alone changes nothing visible.
    toy.SetFloat("_LerpValue", 0);
    glm::u8vec4 none = centre();
    EXPECT_NEAR(none.x, untinted.x, 2);
    EXPECT_NEAR(none.z, untinted.z, 2);
}

TEST_F(RenderSystemTest, ALiquidToyIsCutAboveItsFillAndTintedByItsColourOnlyUnderTheKeyword) {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    AddLight({0.0f, 0.0f, 1.0f});
    Material& liquid = AddMaterial("Toy", {0.9f, 0.9f, 0.9f, 1});
    liquid.SetFloat("glossStrength", 0);
    liquid.SetColor("_MainColor", {0.1f, 0.9f, 0.1f, 1});
    // The fill surface lies at bottom + height * amount: -1.5 + 3 * 0.5 = 0, so y = -1 is in the
    // liquid and y = 1 above it. With amount 1 it rises to 1.5, the box's top edge.
    liquid.SetVector("_BottomPos", {0, -1.5f, 0, 0});
    liquid.SetFloat("fillHeight", 3);
    liquid.SetFloat("_FillAmount", 0.5f);
    AddDrawer(AddMeshAsset(PrimitiveMesh::RoundedBox({3, 3, 0.2f}, 0.0f, 1)), liquid, {0, 0, 0});
    auto at = [&](float y) {
        Step();
        return PixelAt(renderer->ReadScreen(), camera, {0, y, 0});
    };

    glm::u8vec4 plainLow = at(-1);
    EXPECT_LT(plainLow.y, plainLow.x + 20) << "without the keyword the values do nothing";
    glm::u8vec4 plainHigh = at(1);
    EXPECT_NEAR(plainHigh.x, plainLow.x, 4);

    liquid.EnableKeyword("LIQUID_FILL");
    glm::u8vec4 low = at(-1);
    EXPECT_GT(low.y, low.x + 60) << "below the fill the liquid takes its colour";
    EXPECT_EQ(at(1), glm::u8vec4(128, 128, 128, 255)) << "above the fill only the background shows";

    liquid.SetFloat("_FillAmount", 1);
    EXPECT_GT(at(1).y, 60) << "a full vessel reaches the top";
}

} // namespace

namespace {

class ColorMaskTest : public RenderFixture {};

TEST_F(ColorMaskTest, AMaterialWritingNoColourLeavesWhatIsBehindAndTheNextFrameStillClears) {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    Mesh& card = AddMeshAsset(PrimitiveMesh::RoundedBox({2, 2, 0.01f}, 0.0f, 1));
    Material& red = AddMaterial("Unlit", Color{1, 0, 0, 1});
    Material& hidden = AddMaterial("Unlit", Color{0, 0, 1, 1});
    // Neither colour nor depth is written, so the red card behind shows whichever of the two is
    // drawn first.
    hidden.SetColorMask(0);
    hidden.SetDepthWrite(false);
    EXPECT_FALSE(hidden.LooksLike(red) && red.ColorMask() == hidden.ColorMask());
    AddDrawer(card, red, {0, 0, 1});
    MeshDrawer& mask = AddDrawer(card, hidden, {0, 0, -1});
    Step();
    glm::u8vec4 pixel = PixelAt(renderer->ReadScreen(), camera, {0, 0, 0});
    EXPECT_GT(pixel.x, 200) << "the card behind shows through the one that writes no colour";
    EXPECT_LT(pixel.z, 40);

    World::Current().DestroyImmediate(mask.Owner());
    hidden.SetColorMask(0xFF);
    EXPECT_EQ(hidden.ColorMask(), 15) << "only the four channels";
    std::unique_ptr<Material> copy = hidden.Copy();
    copy->SetColorMask(2);
    // Copying must carry the mask: the second copy still has the 2 set on the first.
    EXPECT_EQ(copy->Copy()->ColorMask(), 2);
    // In GL a clear obeys the colour mask, so a mask of 0 left over from the previous frame would
    // stop this frame's clear. The point read at x = 3 lies outside the card, which is 2 wide.
    Step();
    pixel = PixelAt(renderer->ReadScreen(), camera, {3, 3, 0});
    EXPECT_NEAR(pixel.x, 128, 3) << "the background is cleared in the next frame";
}

} // namespace
