/*
 * Checks the meshes that procedurally drawn images build: bursts of rays, a shade with a hole, a
 * rounded bar and a rounded rectangle. Most tests add an image of a known size, set its properties
 * and let Build collect the shape directly, without waiting for a frame. They then compare vertex
 * positions, texture coordinates and the summed triangle area with values worked out by hand.
 * Positions are relative to the pivot at the centre, so a 200 wide image runs from -100 to 100.
 * Vertex numbers are part of what is tested, so reordering the vertices in a builder breaks these
 * checks.
 */
#include "Engine/Rendering/Assets.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Graphics/UiMesh.h"
#include "Framework/UI/RaycastTargetArea.h"
#include "Framework/UI/RaysImage.h"
#include "Framework/UI/RectHoleImage.h"
#include "Framework/UI/RoundedRectFillImage.h"
#include "Framework/UI/RoundedRectImage.h"
#include "Support/TestWorld.h"

#include <cmath>

using namespace ZorvTools::UI;

namespace {

/// The summed area of the triangles: equal to the covered area only when none overlap.
float TotalArea(const ShapeMesh& shape) {
    float area = 0.0f;
    for (const auto& [a, b, c] : shape.Triangles()) {
        const Vector2 p = shape.Vertices()[a].position, q = shape.Vertices()[b].position,
                      r = shape.Vertices()[c].position;
        // Half the cross product of two edges. The absolute value makes the winding irrelevant, so
        // areas add up and do not cancel out.
        area += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return area;
}

float MaxX(const ShapeMesh& shape) {
    // Lies far below the coordinates used here, and is also what an empty shape returns.
    float x = -1e9f;
    for (const auto& vertex : shape.Vertices())
        x = std::max(x, vertex.position.x);
    return x;
}

class ProceduralImagesTest : public TestWorld {
protected:
    /// An image of the given size, its pivot at the centre, so its rectangle starts at minus half the size.
    template <class T>
    T& Add(Vector2 size) {
        UiRect& rect = UiRect::Create("Image");
        rect.SetSizeDelta(size);
        return rect.Owner().AddComponent<T>();
    }
    static ShapeMesh Build(BaseSpriteImage& image) {
        ShapeMesh shape;
        image.BuildShape(shape);
        return shape;
    }
    /// A sprite over the upper-right quarter of an 8 x 4 texture.
    Sprite Quarter() {
        Texture& texture = Assets::Create<Texture>(Image(8, 4, glm::u8vec4(255)));
        // On 8 by 4 texels one texel measures 1/8 by 1/4. The unequal sides reveal swapped axes.
        return {&texture, {0.5f, 0.5f}, {1.0f, 1.0f}};
    }
};

TEST_F(ProceduralImagesTest, SpriteCoordinatesMapOntoTheSpritesPartOfTheTexture) {
    auto& image = Add<RoundedRectImage>({100, 100});
    EXPECT_EQ(image.GetOuterUvRect(true), Vector4(0.0f));
    EXPECT_EQ(image.GetAbsoluteUvFromRelated(Vector2(1.5f, -0.5f)), Vector2(1.5f, -0.5f)) << "unclamped without sprite";
    EXPECT_FALSE(image.DrawnTexture().Get());

    image.SetSprite(Quarter());
    EXPECT_EQ(image.GetOuterUvRect(false), Vector4(0.5f, 0.5f, 1.0f, 1.0f));
    // The inner rectangle is drawn in by half a texel on each side: from 0.5 to 0.5625 across and
    // from 0.5 to 0.625 upwards.
    EXPECT_EQ(image.GetOuterUvRect(true), Vector4(0.5f + 0.5f / 8, 0.5f + 0.5f / 4, 1.0f - 0.5f / 8, 1.0f - 0.5f / 4));
    // Halfway across 0.5 to 1 is 0.75. The 2 is first cut to 1, which gives the upper edge.
    EXPECT_EQ(image.GetAbsoluteUvFromRelated(Vector2(0.5f, 2.0f)), Vector2(0.75f, 1.0f));
    EXPECT_EQ(image.DrawnTexture(), image.GetSprite()->texture);

    auto& material = Assets::Create<Material>();
    Texture& own = Assets::Create<Texture>(Image(2, 2, glm::u8vec4(255)));
    material.SetMainTexture(&own);
    image.SetMaterial(&material);
    EXPECT_EQ(image.DrawnTexture().Get(), &own) << "the material's texture comes first";
}

TEST_F(ProceduralImagesTest, RaysBuildAFanOrTrapezoidsPerRay) {
    for (RaysImageMode mode : {RaysImageMode::Default, RaysImageMode::Muddy}) {
        for (int count : {2, 6, 11}) {
            auto& rays = Add<RaysImage>({200, 100});
            rays.SetMode(mode);
            rays.SetRaysCount(count);
            ShapeMesh shape = Build(rays);
            // One shared centre and three vertices per ray: 6 rays give 19 vertices and 18
            // triangles.
            EXPECT_EQ(shape.Vertices().size(), size_t(3 * count + 1));
            ASSERT_EQ(shape.Triangles().size(), size_t(3 * count));
            for (const auto& [a, b, c] : shape.Triangles()) {
                EXPECT_LT(std::max({a, b, c}), 3 * count + 1);
                if (mode == RaysImageMode::Muddy) {
                    EXPECT_EQ(a, 0) << "a muddy burst fans from the centre";
                }
            }
        }
    }
    auto& rays = Add<RaysImage>({200, 100});
    ShapeMesh shape = Build(rays);
    // The radius is half the smaller side, here 100 / 2.
    EXPECT_FLOAT_EQ(rays.GetOuterRadius(), 50.0f);
    EXPECT_EQ(shape.Vertices()[2].position, Vector2(50.0f, -5.0f)) << "first ray's tip, half its width to the side";
    // The texture runs from 0.5 at the centre to 1 at the tip, and the sideways shift of the
    // vertex does not enter into it.
    EXPECT_EQ(shape.Vertices()[2].uv, Vector2(1.0f, 0.5f));
    EXPECT_EQ(shape.Vertices()[0].uv, Vector2(0.5f, 0.5f));
}

TEST_F(ProceduralImagesTest, TooFewRaysAreCorrectedToTwoWithAWarning) {
    auto& rays = Add<RaysImage>({100, 100});
    rays.SetRaysCount(1);
    ShapeMesh shape = Build(rays);
    // Build comes first, then one warning is expected and the stored count reads 2, which gives 3
    // * 2 + 1 = 7 vertices.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Wrong number of rays in object 'Image'. It must be greater or equal to 2."),
              1);
    EXPECT_EQ(rays.RaysCount(), 2);
    EXPECT_EQ(shape.Vertices().size(), 7u);
}

TEST_F(ProceduralImagesTest, HoleShadeCoversTheElementAroundThePaddedHole) {
    auto& hole = Add<RectHoleImage>({400, 300}); // rectangle (-200, -150, 400, 300)
    hole.SetFocusedRect({-50, -40, 100, 80});
    hole.SetMargin(20);
    hole.SetPadding(10);
    ShapeMesh shape = Build(hole);
    ASSERT_EQ(shape.Vertices().size(), 20u);
    ASSERT_EQ(shape.Triangles().size(), 24u);
    // Padding 10 shrinks the 100 by 80 hole to 80 by 60, so 120000 - 4800 is left. The margin of
    // 20 does not change the covered area, and an overlap would make the sum too large.
    EXPECT_FLOAT_EQ(TotalArea(shape), 400.0f * 300.0f - 80.0f * 60.0f);
    for (const auto& vertex : shape.Vertices())
        EXPECT_EQ(vertex.uv, Vector2(0.0f)) << "without a sprite every vertex samples the corner";
    // The hole's inner corners: -50 + 10 and -40 + 10 here, 50 - 10 and 40 - 10 at vertex 12.
    EXPECT_EQ(shape.Vertices()[2].position, Vector2(-40, -30));
    EXPECT_EQ(shape.Vertices()[12].position, Vector2(40, 30));

    hole.SetRectLerp(1.7f);
    ShapeMesh over = Build(hole);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_EQ(over.Vertices()[i].position, shape.Vertices()[i].position) << "a lerp past 1 draws as 1";
    // The limit applies to drawing alone; the property keeps what was set.
    EXPECT_FLOAT_EQ(hole.RectLerp(), 1.7f);

    hole.SetRectLerp(0);
    // Padding still counts at 0: 200 - 10 and 150 - 10.
    EXPECT_EQ(Build(hole).Vertices()[12].position, Vector2(190, 140)) << "at 0 the hole is the whole element";
}

TEST_F(ProceduralImagesTest, HolePaddingIsCutToHalfTheHolesSmallerSide) {
    auto& hole = Add<RectHoleImage>({400, 300});
    hole.SetFocusedRect({0, 0, 100, 40});
    hole.SetPadding(500);
    ShapeMesh shape = Build(hole);
    // Of the 500 only 40 / 2 = 20 is used, so the inner corners meet at y = 20 and the hole has no
    // height left.
    EXPECT_EQ(shape.Vertices()[2].position, Vector2(20, 20));
    EXPECT_EQ(shape.Vertices()[17].position, Vector2(80, 20));
    EXPECT_FLOAT_EQ(TotalArea(shape), 400.0f * 300.0f) << "the hole closes to a line";
}

TEST_F(ProceduralImagesTest, HoleRectanglePropertiesKeepSizeOrPosition) {
    auto& hole = Add<RectHoleImage>({400, 300});
    hole.SetFocusedRect({10, 20, 100, 40});
    hole.SetFocusedRectCenter({0, 0});
    // Moving the centre keeps the size: the corner becomes 0 - 100 / 2 and 0 - 40 / 2. The new
    // size below then keeps that corner and not the centre.
    EXPECT_EQ(hole.FocusedRect(), (Rect{-50, -20, 100, 40}));
    hole.SetFocusedRectSize({10, 10});
    EXPECT_EQ(hole.FocusedRect(), (Rect{-50, -20, 10, 10}));
    hole.SetPadding(2);
    hole.SetMargin(5);
    // Padding goes inwards and margin outwards, on both sides: 10 - 2 * 2 = 6 and 10 + 2 * 5 = 20.
    EXPECT_EQ(hole.PaddingRect(), (Rect{-48, -18, 6, 6}));
    EXPECT_EQ(hole.MarnigRect(), (Rect{-55, -25, 20, 20}));

    hole.DoLerpRect(0.25f, 0.5f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(hole.RectLerp(), 0.25f);
}

TEST_F(ProceduralImagesTest, RoundedBarDrawsItsSectionsUpToTheFill) {
    struct Case {
        float fill;
        size_t vertices;
        float right; ///< the fill edge, in the rectangle starting at x = -100
    };
    // Each section has 8 vertices and 6 triangles. A full bar has three, half a bar ends in the
    // second, and 0.05 is 10 of 200 wide and ends inside the first cap. An empty bar still builds
    // one section, with no area.
    for (const Case& c : {Case{1.0f, 24, 100}, Case{0.5f, 16, 0}, Case{0.05f, 8, -90}, Case{0.0f, 8, -100}}) {
        auto& bar = Add<RoundedRectFillImage>({200, 40});
        bar.SetFillAmount(c.fill);
        ShapeMesh shape = Build(bar);
        EXPECT_EQ(shape.Vertices().size(), c.vertices) << c.fill;
        EXPECT_EQ(shape.Triangles().size(), c.vertices / 8 * 6) << c.fill;
        EXPECT_FLOAT_EQ(MaxX(shape), c.right) << c.fill;
        EXPECT_FLOAT_EQ(TotalArea(shape), (c.right + 100) * 40) << c.fill;
    }
    auto& bar = Add<RoundedRectFillImage>({200, 40});
    bar.SetFillAmount(0.05f);
    // The cap is 20 wide, half the bar's height, and spans 0 to 0.5 of the texture. A fill 10 wide
    // reaches half of that.
    EXPECT_FLOAT_EQ(Build(bar).Vertices()[3].uv.x, 0.25f) << "a cut cap shows part of the texture's left half";
}

TEST_F(ProceduralImagesTest, RoundedBarClampsAndTweensItsFill) {
    auto& bar = Add<RoundedRectFillImage>({200, 40});
    bar.SetFillAmount(3);
    EXPECT_EQ(bar.FillAmount(), 1.0f);
    bar.SetRadius(-4);
    EXPECT_EQ(bar.Radius(), 0.0f);
    // A tween's target is limited as well, so it ends at 0 and not at -2.
    bar.DOFillAmount(-2, 0.5f);
    StepSeconds(0.6);
    EXPECT_EQ(bar.FillAmount(), 0.0f);
}

TEST_F(ProceduralImagesTest, RoundedRectangleCutsEachCornerToHalfTheSmallerSide) {
    auto& image = Add<RoundedRectImage>({60, 60}); // rectangle (-30, -30, 60, 60)
    image.SetIsCornersLinked(false);
    image.SetLeftBottomRadius(100);
    image.SetRigthTopRadius(-5);
    image.SetRightBottomRadius(10);
    image.SetSprite(Quarter());
    ShapeMesh shape = Build(image);
    ASSERT_EQ(shape.Vertices().size(), 16u);
    ASSERT_EQ(shape.Triangles().size(), 18u);
    // 30 is half of 60, so this corner's inner vertex moves from -30 to the very centre.
    EXPECT_EQ(shape.Vertices()[2].position, Vector2(0, 0)) << "left-bottom radius cut to 30";
    EXPECT_EQ(shape.Vertices()[8].position, Vector2(30, 30)) << "negative right-top radius became 0";
    // The radius of 10 is taken off both sides: 30 - 10 and -30 + 10.
    EXPECT_EQ(shape.Vertices()[5].position, Vector2(20, -20));
    // The vertex sits in the middle of the image, so it samples the middle of the sprite's part,
    // halfway from 0.5 to 1.
    EXPECT_EQ(shape.Vertices()[2].uv, Vector2(0.75f, 0.75f));
    // The triangles add up to the full square, so the mesh itself leaves no corner out.
    EXPECT_FLOAT_EQ(TotalArea(shape), 60.0f * 60.0f);

    // The radius is returned as set, 100 and not the 30 used for drawing, whereas a negative one
    // was already stored as 0.
    EXPECT_EQ(image.GetRadius(0), 100.0f);
    EXPECT_EQ(image.GetRadius(2), 0.0f);
    EXPECT_EQ(image.GetRadius(7), 40.0f);
    image.SetIsCornersLinked(true);
    // With the corners linked the one radius replaces the separate ones: corner 0 gives 10 instead
    // of 100, and its inner vertex lies at -30 + 10.
    image.SetRadius(10);
    EXPECT_EQ(image.GetRadius(0), 10.0f);
    EXPECT_EQ(Build(image).Vertices()[2].position, Vector2(-20, -20));
}

TEST_F(ProceduralImagesTest, ImagesDrawTheirTrianglesAndTheTargetAreaNothing) {
    auto& image = Add<RoundedRectImage>({60, 60});
    // The drawn mesh holds one quad for each of the shape's 18 triangles.
    EXPECT_EQ(image.Mesh().Quads().size(), 18u);
    auto& area = Add<RaycastTargetArea>({60, 60});
    EXPECT_TRUE(area.Mesh().IsEmpty());
    // An empty mesh must not stop the area from taking touches, since that is all it is there to
    // do.
    EXPECT_TRUE(area.TakesTouches());
}

} // namespace
