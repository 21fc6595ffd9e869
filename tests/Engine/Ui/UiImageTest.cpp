/*
 * Checks the quads that an image builds for its kinds, fills, slices, aspect and pivot, without
 * drawing anything. A test sets properties on the image, asks for its mesh and compares corners,
 * texture coordinates and colours with numbers worked out from a 400 x 400 rectangle and a 40 x 20
 * texture. The mesh is asked for again after a setter, since quads read earlier describe the old
 * shape. Fill tests compare total area, because a fill may be cut into any number of quads.
 */
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Ui/Canvas.h"
#include "Support/TestWorld.h"

#include <cmath>

namespace {

/// The area a quad covers; a triangle is a quad whose last two corners meet.
float AreaOf(const Quad& quad) {
    // Adds up the cross products of neighbouring corners, which gives twice the signed area; the
    // absolute value makes the winding irrelevant. A 400 x 400 quad centred on the origin gives
    // four terms of 80000, so 320000 / 2 = 160000. Two corners that meet add a term of zero, which
    // is why triangles work as well.
    float twice = 0.0f;
    for (size_t i = 0; i < 4; ++i) {
        const Vector3& a = quad.corners[i];
        const Vector3& b = quad.corners[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

// Overlapping quads would be counted twice, so the sum equals the covered area only while the mesh
// keeps its quads apart.
float TotalArea(UiImage& image) {
    float area = 0.0f;
    for (const Quad& quad : image.Mesh().Quads())
        area += AreaOf(quad);
    return area;
}

class UiImageTest : public TestWorld {
protected:
    /// A 400 x 400 image of a 40 x 20 texture, centred on its object.
    UiImage& AddImage() {
        UiRect& rect = UiRect::Create("Image");
        rect.SetSizeDelta({400, 400});
        UiImage& image = rect.Owner().AddComponent<UiImage>();
        Image picture(40, 20, glm::u8vec4(255));
        // The borders are 10 texels at the sides and 5 at the top and bottom, a quarter of the
        // texture each way.
        picture.slice = {10, 5, 10, 5};
        image.SetTexture(&Assets::Create<Texture>(picture));
        return image;
    }
};

struct FillCase {
    FillStyle style;
    // What the number means depends on the style: 1 is the right side for a horizontal fill, and 2
    // is the top for a radial one.
    int origin;
    float fraction;
};

class UiImageFillTest : public UiImageTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UiImageFillTest, FilledImagesCoverTheirFractionOfTheRectangle) {
    const FillCase& row = GetParam();
    UiImage& image = AddImage();
    image.SetKind(ImageKind::Filled);
    image.SetFill(row.style, row.origin, true);
    image.SetFillFraction(row.fraction);
    EXPECT_NEAR(TotalArea(image), 400.0f * 400.0f * row.fraction, 1.0f);
    for (const Quad& quad : image.Mesh().Quads())
        for (const Vector3& corner : quad.corners) {
            // The area alone would accept a shape of the right size that sticks out of the
            // rectangle. The small excess allows for float rounding.
            EXPECT_LE(std::abs(corner.x), 200.001f);
            EXPECT_LE(std::abs(corner.y), 200.001f);
        }
}

// The radial fractions are multiples of one eighth on purpose: over a square, the swept area
// matches the swept angle at steps of 45 degrees, but not in between. An eighth is a triangle with
// two sides of 200, so 20000, which is 0.125 of 160000. A fraction of 0.1 would cover about 14500
// and not 16000.
INSTANTIATE_TEST_SUITE_P(Fractions, UiImageFillTest,
                         ::testing::Values(FillCase{FillStyle::Horizontal, 0, 0.3f},
                                           FillCase{FillStyle::Horizontal, 1, 0.7f},
                                           FillCase{FillStyle::Vertical, 1, 0.25f},
                                           FillCase{FillStyle::Radial, 0, 0.125f},
                                           FillCase{FillStyle::Radial, 1, 0.25f}, FillCase{FillStyle::Radial, 2, 0.5f},
                                           FillCase{FillStyle::Radial, 3, 0.625f}, FillCase{FillStyle::Radial, 0, 1.0f},
                                           FillCase{FillStyle::Radial, 0, 0.0f}));

TEST_F(UiImageTest, HorizontalFillFromTheRightKeepsTheRightOfThePicture) {
    UiImage& image = AddImage();
    image.SetKind(ImageKind::Filled);
    image.SetFill(FillStyle::Horizontal, 1);
    image.SetFillFraction(0.25f);
    const Quad& quad = image.Mesh().Quads().at(0);
    // A quarter of 400 is 100, so the part kept runs from x 100 to 200 and shows the picture from
    // 0.75 to 1. The picture is cut, not squeezed.
    EXPECT_FLOAT_EQ(quad.corners[0].x, 100.0f);
    EXPECT_FLOAT_EQ(quad.uvs[0].x, 0.75f);
    EXPECT_FLOAT_EQ(quad.uvs[2].x, 1.0f);
}

TEST_F(UiImageTest, RadialFillTurnsClockwiseFromItsOrigin) {
    UiImage& image = AddImage();
    image.SetKind(ImageKind::Filled);
    image.SetFill(FillStyle::Radial, 2, true);
    image.SetFillFraction(0.25f);
    // From the top, a clockwise quarter covers the upper right.
    for (const Quad& quad : image.Mesh().Quads())
        for (const Vector3& corner : quad.corners) {
            EXPECT_GE(corner.x, -0.001f);
            EXPECT_GE(corner.y, -0.001f);
        }
}

TEST_F(UiImageTest, SlicedImageKeepsItsCornersAndStretchesTheMiddle) {
    UiImage& image = AddImage();
    image.SetKind(ImageKind::Sliced);
    // Three columns by three rows. Leaving out the centre later takes away one quad.
    ASSERT_EQ(image.Mesh().Quads().size(), 9u);
    const Quad& corner = image.Mesh().Quads().front();
    EXPECT_FLOAT_EQ(corner.corners[2].x - corner.corners[0].x, 10.0f) << "the left border in texels";
    EXPECT_FLOAT_EQ(corner.corners[2].y - corner.corners[0].y, 5.0f) << "the bottom border";
    EXPECT_FLOAT_EQ(corner.uvs[2].x, 0.25f);
    EXPECT_FLOAT_EQ(corner.uvs[2].y, 0.25f);
    image.SetDrawsCenter(false);
    EXPECT_EQ(image.Mesh().Quads().size(), 8u);

    // Smaller than its borders, the corners shrink alike and meet.
    image.SetDrawsCenter(true);
    // The two side borders need 20 units and there are 10, so they are halved to 5 each. With half
    // a texel to the unit, further down, the same 10 texels take 20 units.
    image.Frame().SetSizeDelta({10, 400});
    EXPECT_FLOAT_EQ(image.Mesh().Quads().front().corners[2].x - image.Mesh().Quads().front().corners[0].x, 5.0f);
    image.SetTexelsPerUnit(0.5f);
    image.Frame().SetSizeDelta({400, 400});
    EXPECT_FLOAT_EQ(image.Mesh().Quads().front().corners[2].x - image.Mesh().Quads().front().corners[0].x, 20.0f);
}

TEST_F(UiImageTest, KeepingAspectAndTakingThePicturesSize) {
    UiImage& image = AddImage();
    image.SetKeepsAspect(true);
    const Quad& quad = image.Mesh().Quads().at(0);
    EXPECT_FLOAT_EQ(quad.corners[2].x - quad.corners[0].x, 400.0f);
    EXPECT_FLOAT_EQ(quad.corners[2].y - quad.corners[0].y, 200.0f) << "two to one, centred";
    EXPECT_FLOAT_EQ(quad.corners[0].y, -100.0f);

    // The right half of the 40 x 20 picture is 20 x 20 texels, which gives 20 units at one texel
    // per unit and 10 at two.
    image.SetSourceRect({0.5f, 0.0f, 0.5f, 1.0f});
    image.SizeToPicture();
    EXPECT_EQ(image.Frame().Size(), Vector2(20, 20));
    image.SetTexelsPerUnit(2.0f);
    image.SizeToPicture();
    EXPECT_EQ(image.Frame().Size(), Vector2(10, 10));
}

TEST_F(UiImageTest, MovingThePivotMovesTheQuadsAroundTheObject) {
    UiImage& image = AddImage();
    EXPECT_FLOAT_EQ(image.Mesh().Quads().at(0).corners[0].x, -200.0f);
    // Corners are measured from the pivot, so with the pivot in the bottom-left corner the first
    // corner moves from -200 to 0 while the size stays.
    image.Frame().SetPivot({0, 0});
    EXPECT_FLOAT_EQ(image.Mesh().Quads().at(0).corners[0].x, 0.0f);
}

TEST_F(UiImageTest, OwnMaterialTintsAndStandsInForAMissingTexture) {
    UiRect& rect = UiRect::Create("Image");
    UiImage& image = rect.Owner().AddComponent<UiImage>();
    Material& material = Assets::Create<Material>("Interface");
    Texture& texture = Assets::Create<Texture>(Image(4, 4, glm::u8vec4(255)));
    material.SetMainTexture(&texture);
    material.SetMainColor({1, 0, 0, 1});
    image.SetColor(Color{1, 1, 1, 0.5f});
    image.SetMaterial(&material);
    EXPECT_EQ(image.DrawnTexture().Get(), &texture);
    // The image's colour and the material's are multiplied channel by channel: red comes from the
    // material and the alpha of 0.5 from the image.
    EXPECT_EQ(image.Mesh().Quads().at(0).colors[0], (Color{1, 0, 0, 0.5f}));
}

} // namespace
