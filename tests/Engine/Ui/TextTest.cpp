/*
 * Draws text on a canvas and checks where its pixels land, how it wraps, shrinks and measures
 * itself, and how sharp its glyphs are. Drawing tests call Step, read the screen and reduce it
 * with BoundsOf to the rectangle holding pixels of one colour, so they don't depend on exact
 * letter shapes. Measuring tests ask the text or TextLayout directly and need no Step. The
 * sharpness tests compare a glyph's texels with the screen pixels it covers, where 1 means neither
 * stretched nor squeezed.
 */
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/Text/TextFont.h"
#include "Engine/Ui/Text/TextLayout.h"
#include "UiFixture.h"

namespace {

/// The smallest screen rectangle (x, y, width, height in game pixels) holding every pixel that passes a test,
/// looking only between two heights of the screen.
template <class Test>
Vector4 BoundsOf(const Image& picture, Test test, float low = 0.0f, float high = float(GameScreen::Height)) {
    // The bounds start inside out, so the first match sets all four, and x1 stays -1 if nothing
    // matches.
    int x0 = picture.width, y0 = picture.height, x1 = -1, y1 = -1;
    // The picture may have another resolution than the game screen. One factor serves both axes,
    // so both must have the same proportions.
    float scale = float(GameScreen::Width) / float(picture.width);
    // Image rows count from the top and screen heights from the bottom, hence the flip to height -
    // 1 - y.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (float screenY = float(picture.height - 1 - y) * scale;
                screenY >= low && screenY < high && test(picture.Pixel(x, y))) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // An empty rectangle means no pixel passed, which callers detect by its zero width.
    if (x1 < 0)
        return Vector4(0.0f);
    // Both end pixels belong to the rectangle, so 1 is added: a single matching pixel is one pixel
    // wide, not zero. The lowest edge comes from y1, the largest row.
    return {float(x0) * scale, float(picture.height - 1 - y1) * scale, float(x1 - x0 + 1) * scale,
            float(y1 - y0 + 1) * scale};
}

// All three channels must be high, which leaves out pure colours but accepts slightly darkened
// letter edges.
bool IsWhite(glm::u8vec4 pixel) {
    return pixel.x > 200 && pixel.y > 200 && pixel.z > 200;
}

class TextTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Leaves canvas null when the base fixture skipped. The test body does not run then.
        if (IsSkipped())
            return;
        AddCamera({0, 0, -10}, {0, 0, 0}).SetBackground({0, 0, 0, 1});
        canvas = &AddOverlay();
    }

    // The area is x, y, width and height within the canvas, counted from its bottom-left corner.
    Text& AddText(Vector4 area, const std::string& words, float size) {
        Text& text = AddRect(canvas->GetTransform(), area, "Text").Owner().AddComponent<Text>();
        text.SetText(words);
        text.SetFontSize(size);
        return text;
    }

    Canvas* canvas = nullptr;
};

struct AlignmentCase {
    Alignment alignment;
    int column; ///< 0 left, 1 middle, 2 right third of the box
    int row; ///< 0 bottom, 1 middle, 2 top third
};

class TextAlignmentTest : public TextTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextAlignmentTest, LettersAppearWhereAligned) {
    const AlignmentCase& row = GetParam();
    Text& text = AddText({90, 460, 900, 900}, "Hi", 200);
    text.SetAlignment(row.alignment);
    Step();

    Vector4 ink = BoundsOf(renderer->ReadScreen(), IsWhite);
    // Needed before the centre is used: an empty rectangle would give -90 / 300, which truncates
    // to 0 and would pass for the left column.
    ASSERT_GT(ink.z, 0.0f) << "some letters are drawn";
    // Measured from the box's corner, so dividing by 300, a third of the 900 wide box, gives the
    // column or row: a centre at 450 falls in 1.
    Vector2 center = Vector2(ink.x + ink.z * 0.5f, ink.y + ink.w * 0.5f) - Vector2(90, 460);
    EXPECT_EQ(int(center.x / 300.0f), row.column) << "ink centre x " << center.x;
    EXPECT_EQ(int(center.y / 300.0f), row.row) << "ink centre y " << center.y;
    EXPECT_GE(ink.x, 90.0f - 4.0f);
    EXPECT_LE(ink.x + ink.z, 990.0f + 4.0f);
}

INSTANTIATE_TEST_SUITE_P(Nine, TextAlignmentTest,
                         ::testing::Values(AlignmentCase{Alignment::TopLeft, 0, 2}, AlignmentCase{Alignment::Top, 1, 2},
                                           AlignmentCase{Alignment::TopRight, 2, 2},
                                           AlignmentCase{Alignment::Left, 0, 1}, AlignmentCase{Alignment::Center, 1, 1},
                                           AlignmentCase{Alignment::Right, 2, 1},
                                           AlignmentCase{Alignment::BottomLeft, 0, 0},
                                           AlignmentCase{Alignment::Bottom, 1, 0},
                                           AlignmentCase{Alignment::BottomRight, 2, 0}));

TEST_F(TextTest, WrapsAtTheWidthAndShrinksToFitBetweenItsSizes) {
    Text& text = AddText({40, 40, 500, 300}, "Sprinkles make every donut better", 80);
    TextFont& font = TextFont::Default();
    // Counts the lines at a given size. Without a width the text is never wrapped.
    auto lines = [&](float size, std::optional<float> width) {
        return TextLayout::Arrange(TextLayout::Parse(text.GetText(), true, Color::White), font, size, 1.0f, width)
            .Lines()
            .size();
    };
    EXPECT_EQ(lines(80, std::nullopt), 1u);
    EXPECT_GE(lines(80, 500.0f), 3u);
    // The preferred height counts the wrapped lines in the 500 wide box, while the preferred width
    // below ignores the wrapping.
    EXPECT_GT(text.PreferredSize().y, font.LineHeight(80) * 2.0f);
    EXPECT_GT(text.PreferredSize().x, 500.0f) << "preferred width is the unwrapped line";

    text.SetShrinkToFit(true, 20, 80);
    float fitted = text.DrawnSize();
    EXPECT_LT(fitted, 80.0f);
    EXPECT_GE(fitted, 20.0f);
    // Lays the text out again at the chosen size to check it independently against the box of 500
    // by 300, with half a pixel of slack.
    TextLayout layout =
        TextLayout::Arrange(TextLayout::Parse(text.GetText(), true, Color::White), font, fitted, 1.0f, 500.0f);
    EXPECT_LE(layout.Extent().y, 300.5f);
    // One step larger has to overflow. Width counts too, since a single long word can be wider
    // than the box without any line being added.
    TextLayout larger =
        TextLayout::Arrange(TextLayout::Parse(text.GetText(), true, Color::White), font, fitted + 1, 1.0f, 500.0f);
    EXPECT_TRUE(larger.Extent().y > 300.5f || larger.Extent().x > 500.5f) << "the largest size that fits";
    text.SetText("Hi");
    EXPECT_EQ(text.DrawnSize(), 80.0f) << "short text takes the largest size";
}

TEST_F(TextTest, AFontThatIsNotInstalledIsDrawnInTheDefaultOneWithOneWarning) {
    Text& expected = AddText({0, 0, 400, 100}, "Coins", 60);
    Text& text = AddText({0, 0, 400, 100}, "Coins", 60);
    text.SetFontFile("NoSuchFont.otf");
    EXPECT_EQ(text.PreferredSize(), expected.PreferredSize());
    // Changing the text makes it measure again with the same absent font, which must not log a
    // second warning.
    text.SetText("Coins and gems");
    EXPECT_GT(text.PreferredSize().x, expected.PreferredSize().x);
    std::vector<LogEntry> entries = log.Entries();
    auto warnings = std::count_if(entries.begin(), entries.end(), [](const LogEntry& entry) {
        return entry.level == LogLevel::Warning && entry.text.find("NoSuchFont.otf") != std::string::npos;
    });
    EXPECT_EQ(warnings, 1);
}

TEST_F(TextTest, PreferredSizeIsKnownWhileInactive) {
    Text& text = AddText({0, 0, 400, 100}, "Coins", 60);
    Vector2 active = text.PreferredSize();
    text.Owner().SetActive(false);
    Vector2 inactive = text.PreferredSize();
    EXPECT_EQ(active, inactive);
    EXPECT_GT(inactive.x, 60.0f);
    // A single line is as high as the ascender plus the depth below the baseline, and subtracting
    // the descender adds that depth.
    EXPECT_NEAR(inactive.y, TextFont::Default().Ascender(60) - TextFont::Default().Descender(60), 1.0f);
    text.SetText("Coins and gems");
    EXPECT_GT(text.PreferredSize().x, inactive.x * 2.0f) << "following changes made while inactive";
}

TEST_F(TextTest, ColorMarkupOutlineAndEmojiDraw) {
    Text& text = AddText({40, 900, 1000, 300}, "<color=#FF0000>AA</color>BB", 200);
    text.SetOutline(8, Color::Blue);
    // Placed in another height band than the first text, so each search below can be limited to
    // one of them: 900 to 1200 here above, 300 to 600 for this one.
    Text& emoji = AddText({40, 300, 1000, 300}, "AB \xF0\x9F\x8D\xA9", 200);
    Step();

    Image picture = renderer->ReadScreen();
    auto isRed = [](glm::u8vec4 p) { return p.x > 200 && p.y < 60 && p.z < 60; };
    auto isBlue = [](glm::u8vec4 p) { return p.z > 200 && p.x < 60 && p.y < 60; };
    Vector4 red = BoundsOf(picture, isRed, 900, 1200);
    Vector4 white = BoundsOf(picture, IsWhite, 900, 1200);
    ASSERT_GT(red.z, 0.0f);
    // The 20 pixels allow for letter edges that lie close together or overlap.
    EXPECT_LT(red.x + red.z, white.x + 20.0f) << "red letters come first, white after";
    Vector4 blue = BoundsOf(picture, isBlue, 900, 1200);
    EXPECT_LT(blue.x, red.x) << "the outline reaches past the letters";
    EXPECT_GT(blue.x + blue.z, white.x + white.z);

    // The emoji is in colour, unlike the white letters before it on its line.
    auto isColour = [](glm::u8vec4 p) { return std::max({p.x, p.y, p.z}) - std::min({p.x, p.y, p.z}) > 80; };
    Vector4 colour = BoundsOf(picture, isColour, 300, 600);
    EXPECT_GT(colour.z, 60.0f);
    EXPECT_GT(colour.x, 300.0f) << "after the letters on its line";
    // The size is in bytes: three for the letters and the space, four for the emoji.
    EXPECT_EQ(emoji.GetText().size(), 7u);
}

TEST_F(TextTest, GlyphsAreDrawnAtTheSizeTheyAppearOnScreen) {
    Text& text = AddText({0, 0, 800, 400}, "H", 40);
    // Texels are the quad's share of the texture times the texture's height. Pixels are its height
    // times the world scale, converted from game units to the real height of the letterboxed
    // picture. Corners 0 and 2 are opposite, so their difference spans the whole quad.
    auto texelsPerPixel = [&](Text& shown) {
        const Quad& quad = shown.Mesh().Quads().front();
        float texels = (quad.uvs[2].y - quad.uvs[0].y) * float(quad.texture->Height());
        float pixels = (quad.corners[2].y - quad.corners[0].y) * shown.GetTransform().LossyScale().y *
                       float(GameScreen::Letterbox().height) / float(GameScreen::Height);
        return texels / pixels;
    };
    Step();
    EXPECT_NEAR(texelsPerPixel(text), 1.0f, 0.15f);
    // If the old glyph were merely stretched four times, the ratio would drop to about 0.25.
    text.GetTransform().SetLocalScale(Vector3(4.0f));
    Step();
    EXPECT_NEAR(texelsPerPixel(text), 1.0f, 0.15f) << "scaled up, the glyph is drawn anew at the larger size";
}

TEST_F(TextTest, AWorldCanvasWithoutACameraIsDrawnSharpForTheCameraThatShowsIt) {
    UiRect& board = UiRect::Create("Board");
    board.SetSizeDelta({400, 200});
    board.SetLocalScale(Vector3(0.01f));
    board.Owner().AddComponent<Canvas>().SetMode(CanvasMode::World);
    Text& text = AddRect(board, {0, 0, 400, 200}, "Text").Owner().AddComponent<Text>();
    text.SetText("H");
    text.SetFontSize(100);
    // Taken before the other cameras are added, so the front one is the fixture's camera, 10 units
    // from the board.
    Camera& eye = *Camera::AllEnabled().front();
    // Much nearer, a camera that draws into a texture and one that does not see the board's layer leave the glyphs
    // alone.
    Camera& offscreen = AddCamera({0, 0, -0.2f}, {0, 0, 0}, "Offscreen");
    offscreen.SetNearPlane(0.05f);
    offscreen.SetTarget(&Assets::Create<TargetTexture>(64, 64));
    // The mask clears the bit of layer 0 and keeps all others.
    AddCamera({0, 0, -0.5f}, {0, 0, 0}, "Blind").SetLayerMask(~1u);
    auto texelsPerPixel = [&] {
        const Quad& quad = text.Mesh().Quads().front();
        float texels = (quad.uvs[2].y - quad.uvs[0].y) * float(quad.texture->Height());
        // Perspective decides the size here, so the corners are projected through the camera
        // instead of multiplied by a scale.
        Vector3 low = eye.WorldToScreen(text.GetTransform().TransformPoint(quad.corners[0]));
        Vector3 high = eye.WorldToScreen(text.GetTransform().TransformPoint(quad.corners[2]));
        float pixels = (high.y - low.y) * float(GameScreen::Letterbox().height) / float(GameScreen::Height);
        return texels / pixels;
    };
    Step();
    EXPECT_NEAR(texelsPerPixel(), 1.0f, 0.15f);
    // Moving from 10 to 4 units away makes the board appear 2.5 times larger, so glyphs kept from
    // before would give about 0.4.
    eye.GetTransform().SetPosition({0, 0, -4});
    Step();
    EXPECT_NEAR(texelsPerPixel(), 1.0f, 0.15f) << "seen from nearer, the glyphs are drawn anew at the larger size";
}

} // namespace
