/*
 * Renders particle systems through the fixture's renderer and judges them by pixels read back from
 * the screen and by the frame's draw, triangle and cull counts. A test usually adds a camera at
 * distance 10, makes a system with AddSparks, emits by hand, steps the world and then reads the
 * picture. FindPixels and PixelsPerUnitAtTen turn world sizes into pixel sizes that can be
 * compared. Tests that loop destroy their system at the end of a round, because leftovers would
 * show in the next picture.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "RenderFixture.h"

#include <optional>

namespace {

/// The box around the pixels of a picture that pass a test; empty when none does.
struct PixelBox {
    // The defaults describe an empty box: right lies one below left, so Width and Height both come
    // to 0.
    int left = 0, top = 0, right = -1, bottom = -1;

    // Both edges are inside the box, hence the added 1: left 3 and right 5 make 3 pixels.
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    bool IsEmpty() const { return right < left; }
};

template <class Test>
PixelBox FindPixels(const Image& picture, Test test) {
    // The box starts inside out, so the first hit sets all four edges: a hit at x 7 makes both
    // left and right 7.
    PixelBox box{picture.width, picture.height, -1, -1};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (test(picture.Pixel(x, y))) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    // With no hit the inside-out box would have a negative width, so the empty default is returned
    // in its place.
    return box.right < 0 ? PixelBox{} : box;
}

// The margins admit slightly blended reds but keep out the grey ground, whose red of 128 is too
// low.
bool IsRed(glm::u8vec4 pixel) {
    return pixel.x > 200 && pixel.y < 60 && pixel.z < 60;
}

// The colour the screen shows where nothing is drawn.
constexpr glm::u8vec4 Grey{128, 128, 128, 255};
constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Blue{0.0f, 0.0f, 1.0f, 1.0f};

class ParticleDrawingTest : public RenderFixture {
protected:
    /// A system that emits only when told to, with still particles born at its centre that live long.
    ParticleSystem& AddSparks(Vector3 position, Color color, Transform* parent = nullptr) {
        SceneObject& object = SceneObject::Create("Sparks", parent);
        // The position is local, so under a parent it is scaled and moved along with that parent.
        object.GetTransform().SetLocalPosition(position);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        // A fixed seed makes random choices repeat from run to run.
        system.SetSeed(3);
        // With no steady rate, particles come just from Emit or from a burst that a test adds.
        system.Emission().rateOverTime = 0.0f;
        system.Main().startLifetime = 10.0f;
        system.Main().startSpeed = 0.0f;
        system.Main().startColor = color;
        system.Shape().kind = ShapeKind::Point;
        return system;
    }

    /// One particle at a point of the system's simulation space.
    static void EmitAt(ParticleSystem& system, Vector3 position, std::optional<Color> color = {}, float size = 1.0f) {
        EmitOptions options;
        options.position = position;
        // Left empty, the colour falls back to the system's start colour; the sorting test relies
        // on this for its red and blue particles.
        options.color = color;
        options.size = size;
        system.Emit(options);
    }

    /// Pixels across the game screen per world unit at distance 10 from a camera of the default 60 degrees.
    static float PixelsPerUnitAtTen() { return float(PictureSize.y) / (2.0f * 10.0f * std::tan(glm::radians(30.0f))); }
};

TEST_F(ParticleDrawingTest, ABurstInFrontOfTheCameraShowsAndAStoppedSystemDrawsNothing) {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    ParticleSystem& system = AddSparks({0, 0, 0}, Red);
    system.Emission().bursts = {{0.0f, 20, 1, 0.0f}};
    Step();
    ASSERT_EQ(system.ParticleCount(), 20);
    EXPECT_EQ(PixelAt(renderer->ReadScreen(), camera, {0, 0, 0}), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(renderer->LastFrame().drawCalls, 1) << "the whole system in one draw";
    // Each particle is a quad of two triangles, so 20 of them make 40.
    EXPECT_EQ(renderer->LastFrame().triangles, 40);

    // The particles had 10 seconds to live, so an empty next frame shows that this call removes
    // living ones too.
    system.Stop(true, true);
    Step();
    EXPECT_EQ(PixelAt(renderer->ReadScreen(), camera, {0, 0, 0}), Grey);
    EXPECT_EQ(renderer->LastFrame().drawCalls, 0);
}

TEST_F(ParticleDrawingTest, ColoursAreGammaWithStraightAlpha) {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    AddSparks({0, 0, 0}, {1.0f, 0.0f, 0.0f, 0.5f}).Emit(1);
    Step();
    glm::u8vec4 pixel = PixelAt(renderer->ReadScreen(), camera, {0, 0, 0});
    // Half of full red over the grey ground, mixed as the numbers stand.
    EXPECT_NEAR(pixel.x, 0.5f * 255.0f + 0.5f * 128.0f, 2.0f);
    // Red has no green or blue, so half of the ground's 128 remains. Mixing in linear light would
    // give about 92 and fail.
    EXPECT_NEAR(pixel.y, 64.0f, 2.0f);
    EXPECT_NEAR(pixel.z, 64.0f, 2.0f);
}

TEST_F(ParticleDrawingTest, ParticlesOfOneSystemDrawBackToFrontWhateverTheirAge) {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    // Both birth orders must give the same picture, which drawing in order of emission could not
    // do.
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near born first" : "far born first");
        ParticleSystem& system = AddSparks({0, 0, 0}, Red);
        // The near particle is emitted in the first pass when nearFirst is true and in the second
        // when it is false.
        for (int i = 0; i < 2; ++i)
            if ((i == 0) == nearFirst)
                EmitAt(system, {0, 0, -1}, Red);
            else
                EmitAt(system, {0, 0, 1}, Blue, 2.0f);
        Step();
        Image picture = renderer->ReadScreen();
        EXPECT_EQ(PixelAt(picture, camera, {0, 0, 0}), glm::u8vec4(255, 0, 0, 255)) << "the near one lies over";
        // The point 0.8 to the side at z 1 falls within the blue quad, which reaches 1 from its
        // centre, but outside the smaller red one even after perspective.
        EXPECT_EQ(PixelAt(picture, camera, {0.8f, 0, 1}), glm::u8vec4(0, 0, 255, 255)) << "the far one around it";
        World::Current().DestroyImmediate(system.Owner());
    }
}

TEST_F(ParticleDrawingTest, SystemsTakeTheirPlaceAmongTransparentMeshesAndTiesGoToTheHigherSortingOrder) {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    Mesh& card = AddMeshAsset(PrimitiveMesh::RoundedBox({1, 1, 0.01f}, 0.0f, 1));
    MeshDrawer& glass = AddDrawer(card, AddMaterial("Unlit Transparent", {0, 1, 0, 1}), {0, 0, 0}, "Glass");

    ParticleSystem& red = AddSparks({0, 0, -1}, Red);
    EmitAt(red, {0, 0, 0});
    Step();
    EXPECT_EQ(PixelAt(renderer->ReadScreen(), camera, {0, 0, 0}), glm::u8vec4(255, 0, 0, 255)) << "in front of it";
    // The particle moves with its system from 9 to 11 units from the camera, passing the glass at
    // 10, so the draw order has to flip.
    red.GetTransform().SetPosition({0, 0, 1});
    Step();
    EXPECT_EQ(PixelAt(renderer->ReadScreen(), camera, {0, 0, 0}), glm::u8vec4(0, 255, 0, 255)) << "behind it";
    // The glass would otherwise cover the two systems compared next, which both lie behind it.
    glass.SetEnabled(false);

    // Two systems at one place tie on depth; a higher sorting order draws later, whichever was made first.
    ParticleSystem& blue = AddSparks({0, 0, 1}, Blue);
    EmitAt(blue, {0, 0, 0});
    struct Row {
        int red, blue;
        glm::u8vec4 seen;
    };
    // The rows let either system win, and the last uses -3 against -5 to show that the values are
    // compared as signed numbers and not by size.
    for (Row row : {Row{1, 0, {255, 0, 0, 255}}, Row{0, 1, {0, 0, 255, 255}}, Row{-3, -5, {255, 0, 0, 255}}}) {
        red.Render().sortingOrder = row.red;
        blue.Render().sortingOrder = row.blue;
        Step();
        EXPECT_EQ(PixelAt(renderer->ReadScreen(), camera, {0, 0, 1}), row.seen) << row.red << " against " << row.blue;
    }
}

TEST_F(ParticleDrawingTest, LocalSystemsScaleTheirSizesWithTheirObjectAndWorldSystemsDoNot) {
    AddCamera({0, 0, -10}, {0, 0, 0});
    SceneObject& parent = SceneObject::Create("Grown");
    parent.GetTransform().SetLocalScale(Vector3(3.0f));
    struct Row {
        SimulationSpace space;
        float scale;
    };
    // Under a parent scaled by 3, a start size of 0.5 should appear 1.5 units wide in local space
    // and stay 0.5 in world space.
    for (Row row : {Row{SimulationSpace::Local, 3.0f}, Row{SimulationSpace::World, 1.0f}}) {
        SCOPED_TRACE(row.space == SimulationSpace::Local ? "local" : "world");
        ParticleSystem& system = AddSparks({0, 0, 0}, Red, &parent.GetTransform());
        system.Main().space = row.space;
        system.Main().startSize = 0.5f;
        system.Emit(1);
        Step();
        PixelBox box = FindPixels(renderer->ReadScreen(), IsRed);
        float expected = 0.5f * row.scale * PixelsPerUnitAtTen();
        EXPECT_NEAR(box.Width(), expected, 2.5f);
        EXPECT_NEAR(box.Height(), expected, 2.5f);
        World::Current().DestroyImmediate(system.Owner());
    }
}

TEST_F(ParticleDrawingTest, EachModeTurnsItsQuadAsItSays) {
    struct Row {
        const char* what;
        BillboardMode mode;
        bool fromAbove;
        float widthOverHeight; ///< 0 for a quad seen edge on, which draws nothing
    };
    const Row rows[] = {
        {"facing, side", BillboardMode::Facing, false, 1.0f},
        {"facing, above", BillboardMode::Facing, true, 1.0f},
        {"horizontal, side", BillboardMode::Horizontal, false, 0.0f},
        {"horizontal, above", BillboardMode::Horizontal, true, 1.0f},
        {"vertical, side", BillboardMode::Vertical, false, 1.0f},
        {"vertical, above", BillboardMode::Vertical, true, 0.0f},
        {"stretched along x, side", BillboardMode::Stretched, false, 2.0f},
        {"stretched along x, above", BillboardMode::Stretched, true, 2.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The upper camera stands a hair off the vertical, since looking exactly along the up axis
        // leaves its roll undefined.
        Camera& camera = row.fromAbove ? AddCamera({0, 10, 0.001f}, {0, 0, 0}) : AddCamera({0, 0, -10}, {0, 0, 0});
        ParticleSystem& system = AddSparks({0, 0, 0}, Red);
        system.Render().mode = row.mode;
        // Set for all rows, but the expected ratios show it affecting just the stretched mode.
        system.Render().lengthScale = 2.0f;
        EmitOptions options;
        // Stretching needs a direction. The speed is so low that the particle stays practically at
        // the centre.
        options.velocity = Vector3(0.01f, 0.0f, 0.0f);
        system.Emit(options);
        Step();
        PixelBox box = FindPixels(renderer->ReadScreen(), IsRed);
        // A quad seen edge on may leave a line one pixel thick or nothing at all; an empty box has
        // size 0 and passes.
        if (row.widthOverHeight == 0.0f) {
            EXPECT_LE(std::min(box.Width(), box.Height()), 1);
        } else {
            // An empty box has a height of 0, which the ratio below would divide by.
            ASSERT_FALSE(box.IsEmpty());
            EXPECT_NEAR(float(box.Width()) / float(box.Height()), row.widthOverHeight, 0.1f);
            // The height stays one unit in the stretched rows too, so the quad grows along its
            // motion and not across it.
            EXPECT_NEAR(box.Height(), PixelsPerUnitAtTen(), 2.5f);
        }
        World::Current().DestroyImmediate(system.Owner());
        World::Current().DestroyImmediate(camera.Owner());
    }
}

TEST_F(ParticleDrawingTest, TrailsLeaveARibbonWhereTheParticlePassedInTheSameDraw) {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    for (bool trails : {true, false}) {
        SCOPED_TRACE(trails ? "with trails" : "without");
        ParticleSystem& system = AddSparks({-3, 0, 0}, Red);
        system.Main().startSize = 0.3f;
        system.Trails().enabled = trails;
        system.Trails().lifetime = 1.0f;
        system.Trails().maxPoints = 16;
        EmitOptions options;
        // From x -3 at 4 units a second, the particle reaches -1 after the half second stepped
        // below.
        options.velocity = Vector3(4, 0, 0);
        system.Emit(options);
        StepSeconds(0.5);
        Image picture = renderer->ReadScreen();
        EXPECT_TRUE(IsRed(PixelAt(picture, camera, {-1, 0, 0})));
        // The particle passed -2 a quarter second earlier, within the trail's one second. Its own
        // quad is 0.3 wide and no longer reaches there.
        EXPECT_EQ(IsRed(PixelAt(picture, camera, {-2, 0, 0})), trails) << "behind it";
        EXPECT_EQ(renderer->LastFrame().drawCalls, 1);
        World::Current().DestroyImmediate(system.Owner());
    }
}

TEST_F(ParticleDrawingTest, TrailsWithAMaterialOfTheirOwnDrawApartAndSystemsOutOfViewAreCulled) {
    AddCamera({0, 0, -10}, {0, 0, 0});
    ParticleSystem& system = AddSparks({0, 0, 0}, Red);
    system.Trails().enabled = true;
    system.Render().trailMaterial = &AddMaterial("Unlit Transparent", {1, 1, 1, 1});
    EmitOptions options;
    options.velocity = Vector3(4, 0, 0);
    system.Emit(options);
    // Several steps let the particle travel, so that there is a ribbon to draw.
    Step(10);
    EXPECT_EQ(renderer->LastFrame().drawCalls, 2);

    // The camera at z -10 looks towards the origin, so this system at -20 is behind it: one is
    // culled and the draw count stays at 2.
    AddSparks({0, 0, -20}, Red).Emit(5);
    Step();
    EXPECT_EQ(renderer->LastFrame().drawCalls, 2);
    EXPECT_EQ(renderer->LastFrame().culled, 1);
}

} // namespace
