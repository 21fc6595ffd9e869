/*
 * Checks the ways a picture comes into being without a graphics device: SVG text rasterized to an
 * Image, glyphs and lines drawn from a font, emoji rendered to a size, and clear pixels filled
 * with nearby colour. The loader tests hand a ResourceFile to LoadPicture or LoadEmojiPicture and
 * expect mistakes as a ContentError naming the file. Exact values are used where the arithmetic is
 * fixed and tolerances where edges are smoothed. The font tests need Dosis on the machine.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Content/ContentError.h"
#include "Engine/Rendering/EmojiFont.h"
#include "Engine/Rendering/FontFace.h"
#include "Engine/Rendering/FontFiles.h"
#include "Engine/Rendering/PictureLoader.h"
#include "Engine/Rendering/SvgPicture.h"
#include "Engine/Rendering/Utf8.h"

namespace {

FontFace Dosis(float size) {
    // The font is looked up by file name, and a missing one throws so that the test fails with the
    // reason.
    std::optional<std::string> path = FindFontFile("Dosis-ExtraBold.otf");
    if (!path)
        throw std::runtime_error("fonts-dosis is not installed");
    return FontFace(*path, size);
}

int Count(const std::vector<std::uint8_t>& pixels, auto predicate) {
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), predicate));
}

} // namespace

TEST(SvgPicture, DrawsShapesInTheirColoursAndScalesSliceBorders) {
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20" data-slice="4 8">
        <rect x="0" y="0" width="20" height="20" fill="#FF7A6B"/>
        <rect x="20" y="0" width="20" height="20" fill="#7CC8F5" fill-opacity="0.5"/>
    </svg>)";
    // The view box of 40 by 20 is drawn at twice its size, so the left rectangle covers x 0 to 39
    // and the right one the rest.
    Image image = RasterizeSvg(svg, 80, 40);
    ASSERT_EQ(image.width, 80);
    ASSERT_EQ(image.height, 40);
    EXPECT_EQ(image.Pixel(20, 20), glm::u8vec4(0xFF, 0x7A, 0x6B, 255));
    glm::u8vec4 half = image.Pixel(60, 20);
    // Premultiplied colour would halve the channels, F5 from 245 to about 122, far outside this
    // distance of 4.
    EXPECT_LE(glm::length(glm::vec3(half) - glm::vec3(0x7C, 0xC8, 0xF5)), 4.0f)
        << "colour stays straight under half alpha";
    EXPECT_NEAR(half.w, 128, 1);
    // The two numbers 4 and 8 double to 8 and 16, and the second one lands first in SliceBorders
    // and again third.
    EXPECT_EQ(image.slice, (SliceBorders{16, 8, 16, 8})) << "borders in document units, doubled with the picture";
}

TEST(SvgPicture, KeepsTheDocumentsAspect) {
    const char* svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="10"><circle cx="5" cy="5" r="5" fill="#000"/></svg>)";
    // The size is a box to fit into: 30 by 10 can grow 6 times in height but just twice in width,
    // so the result is 60 by 20.
    Image fitted = RasterizeSvg(svg, 60, 60);
    EXPECT_EQ(fitted.width, 60);
    EXPECT_EQ(fitted.height, 20);
    // At double size the circle spans x 0 to 20, so 45 is well outside it.
    EXPECT_EQ(fitted.Pixel(45, 10).w, 0) << "outside the circle is clear";
    // Zero for both sides asks for the document's own size.
    Image natural = RasterizeSvg(svg, 0, 0);
    EXPECT_EQ(natural.width, 30);
}

TEST(SvgPicture, RefusesTextThatIsNotSvg) {
    EXPECT_THROW(RasterizeSvg("<html></html>", 32, 32), std::runtime_error);
    // The root element is valid here; the five slice numbers are what is refused.
    EXPECT_THROW(RasterizeSvg(R"(<svg viewBox="0 0 10 10" data-slice="1 2 3 4 5"></svg>)", 10, 10), std::runtime_error);
}

TEST(FontFace, DrawsDosisGlyphsWithMetricsAndKerning) {
    FontFace face = Dosis(48.0f);
    EXPECT_GT(face.Ascender(), 30.0f);
    EXPECT_LT(face.Descender(), 0.0f);
    // One pixel of slack allows for rounded metrics.
    EXPECT_GE(face.LineHeight(), face.Ascender() - face.Descender() - 1.0f);

    GlyphBitmap a = face.Glyph(U'A');
    ASSERT_NE(a.glyphIndex, 0u);
    EXPECT_GT(a.width, 10);
    // The top is measured up from the baseline, so a top equal to the height means that nothing
    // hangs below it.
    EXPECT_NEAR(a.top, a.height, 2) << "a capital sits on the baseline";
    EXPECT_GT(a.advance, 15.0f);
    EXPECT_GT(Count(a.pixels, [](std::uint8_t v) { return v == 255; }), 50);

    // In a distance field the values tell how far a pixel is from the outline, with higher ones
    // inside, so the O must be low in its hole and high on its ring.
    GlyphBitmap field = face.Glyph(U'O', GlyphRender::DistanceField);
    ASSERT_GT(field.width, 0);
    auto middle = field.pixels[static_cast<std::size_t>(field.height / 2 * field.width + field.width / 2)];
    EXPECT_LT(middle, 128) << "the hole of the O is outside";
    EXPECT_GT(Count(field.pixels, [](std::uint8_t v) { return v > 160; }), 10) << "the ring is inside";

    // A negative value pulls the V towards the A, and MeasureText must include it along with both
    // advances.
    EXPECT_LT(face.Kerning(U'A', U'V'), 0.0f);
    EXPECT_NEAR(face.MeasureText("AV"), face.Glyph(U'A').advance + face.Glyph(U'V').advance + face.Kerning(U'A', U'V'),
                0.01f);
    EXPECT_FALSE(face.HasGlyph(U'\U0001F34E'));
}

TEST(FontFace, RendersALineOfText) {
    FontFace face = Dosis(36.0f);
    Image line = face.RenderText("Quillory", {0x5B, 0x3A, 0x29, 255});
    // Drawn width and summed advances differ slightly at the ends of the line, hence the
    // tolerance.
    EXPECT_NEAR(line.width, face.MeasureText("Quillory"), 3.0f);
    EXPECT_TRUE(line.HasVisiblePixels());
    EXPECT_THROW(FontFace("/nonexistent/font.otf", 12.0f), std::runtime_error);
}

TEST(EmojiFont, DrawsOneEmojiToTheAskedSize) {
    Image apple = RenderEmoji("🍎", 64);
    ASSERT_EQ(apple.width, 64);
    ASSERT_EQ(apple.height, 64);
    EXPECT_EQ(apple.Pixel(0, 0).w, 0) << "the corner is clear";
    // The sample lies a little below the centre, in the body of the apple.
    glm::u8vec4 middle = apple.Pixel(32, 40);
    EXPECT_EQ(middle.w, 255);
    // Adding 80 to a byte promotes it to int, so the sum can't wrap round.
    EXPECT_GT(middle.x, middle.z + 80) << "the apple is red";
}

TEST(EmojiFont, JoinsSequencesIntoOnePicture) {
    const EmojiFont& font = EmojiFont::Installed();
    EXPECT_TRUE(font.Has("❤️"));
    EXPECT_TRUE(font.Has("🇯🇵")) << "a flag is two regional letters";
    EXPECT_TRUE(font.Has("👍🏽")) << "a skin tone joins its hand";
    EXPECT_TRUE(font.Has("👩‍🍳")) << "a joined sequence";
    EXPECT_FALSE(font.Has("🍎🍌")) << "two emoji are not one picture";
    EXPECT_THROW(font.Render("q", 32), std::runtime_error);
    // Two flags must give different pixels, which a shared fallback picture would not.
    EXPECT_NE(font.Render("🇯🇵", 32).pixels, font.Render("🇫🇷", 32).pixels);
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    // One character each of one, two, three and four bytes.
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8D\x8E"), U"aé€🍎");
    EXPECT_EQ(DecodeUtf8("\xC3"), U"\uFFFD") << "cut short";
    // C0 can't begin a valid sequence and AF can't stand alone, so the two bytes are replaced
    // separately and the z after them survives.
    EXPECT_EQ(DecodeUtf8("\xC0\xAFz"), U"\uFFFD\uFFFDz") << "overlong";
    // These bytes would encode U+D800. ED may not be followed by A0, so it fails by itself and the
    // other two are stray bytes.
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "a surrogate";
}

TEST(SvgPicture, ReadsTheTextureOptionsOfItsRootElement) {
    const struct {
        const char* attributes;
        // Zero marks a side that was not given: a lone 128 sets the width, and "0 96" sets just
        // the height.
        int width, height;
        TextureFilter filter;
        TextureWrap wrap;
    } rows[] = {
        {"", 0, 0, TextureFilter::Mipmapped, TextureWrap::Clamp},
        {R"(data-size="128")", 128, 0, TextureFilter::Mipmapped, TextureWrap::Clamp},
        {R"(data-size="0 96" data-filter="nearest")", 0, 96, TextureFilter::Nearest, TextureWrap::Clamp},
        {R"(data-size="64, 32" data-filter="linear" data-wrap="repeat")", 64, 32, TextureFilter::Linear,
         TextureWrap::Repeat},
        {R"(data-wrap="mirror")", 0, 0, TextureFilter::Mipmapped, TextureWrap::Mirror},
    };
    for (const auto& row : rows) {
        std::string svg = fmt::format(R"(<svg viewBox="0 0 10 10" {}></svg>)", row.attributes);
        SvgTextureOptions options = ReadSvgTextureOptions(svg);
        EXPECT_EQ(options.width, row.width) << row.attributes;
        EXPECT_EQ(options.height, row.height) << row.attributes;
        EXPECT_EQ(options.filter, row.filter) << row.attributes;
        EXPECT_EQ(options.wrap, row.wrap) << row.attributes;
    }
    // A size of "0" alone is refused although a zero beside a real number is accepted, as "0 96"
    // above shows.
    for (const char* wrong : {R"(data-size="0")", R"(data-size="-4")", R"(data-size="1 2 3")", R"(data-size="99999")",
                              R"(data-filter="blurry")", R"(data-wrap="tile")"})
        EXPECT_THROW(ReadSvgTextureOptions(fmt::format(R"(<svg viewBox="0 0 10 10" {}></svg>)", wrong)),
                     std::runtime_error)
            << wrong;
}

TEST(SvgPicture, LoadingAPictureFileReportsTheFileOfAMistake) {
    ResourceFile file{"sprites/Odd", "sprites/Odd.svg", {}, R"(<svg viewBox="0 0 10 10" data-filter="soft"></svg>)"};
    try {
        LoadPicture(file);
        FAIL() << "no error";
    } catch (const ContentError& error) {
        // The message joins the file's path, the attribute and the offending value.
        EXPECT_THAT(error.what(), ::testing::HasSubstr("sprites/Odd.svg: data-filter \"soft\""));
    }
    // The same file record is used again with sound text, so its name and path carry over to the
    // texture.
    file.text = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="4"/></svg>)";
    std::unique_ptr<Texture> texture = LoadPicture(file);
    EXPECT_EQ(texture->Width(), 8) << "the document's own size";
    EXPECT_EQ(texture->Height(), 4);
    EXPECT_EQ(texture->Name(), "sprites/Odd");
}

TEST(Image, SpreadingColourIntoClearPixelsKeepsThemClearAndLeavesVisibleOnesAlone) {
    Image image(5, 1);
    image.SetPixel(0, 0, {200, 100, 0, 255});
    // Half-transparent pixels count as visible: they give their colour and keep their own alpha.
    image.SetPixel(4, 0, {0, 100, 200, 128});
    SpreadColourIntoClear(image);
    EXPECT_EQ(image.Pixel(0, 0), glm::u8vec4(200, 100, 0, 255));
    EXPECT_EQ(image.Pixel(4, 0), glm::u8vec4(0, 100, 200, 128));
    EXPECT_EQ(image.Pixel(1, 0), glm::u8vec4(200, 100, 0, 0)) << "the nearest colour";
    // Two steps from both ends, so the channels average to (200+0)/2, (100+100)/2 and (0+200)/2,
    // all 100.
    EXPECT_EQ(image.Pixel(2, 0), glm::u8vec4(100, 100, 100, 0)) << "halfway, the mean of both";
    EXPECT_EQ(image.Pixel(3, 0), glm::u8vec4(0, 100, 200, 0));

    // With no visible pixel there is no colour to spread, and the picture must stay as it was.
    Image clear(3, 3);
    SpreadColourIntoClear(clear);
    EXPECT_FALSE(clear.HasVisiblePixels());
    EXPECT_EQ(clear.Pixel(1, 1), glm::u8vec4(0));
}

TEST(Image, ColourSpreadsThirtyTwoPixelsFromEachShapeAndTheFarthestClearPixelsTakeThePicturesMean) {
    // Red at 0 reaches x 32 and blue at 69 reaches back to 37. The pixels from 33 to 36 lie beyond
    // both and take the mean, (240+0)/2 = 120 in red and blue. The row at 32, 1 shows that a
    // diagonal step counts as one, since the straight distance is just over 32.
    Image image(70, 2);
    image.SetPixel(0, 0, {240, 0, 0, 255});
    image.SetPixel(69, 0, {0, 0, 240, 255});
    SpreadColourIntoClear(image);
    const struct {
        int x, y;
        glm::u8vec4 color;
    } rows[] = {
        {1, 1, {240, 0, 0, 0}},    {32, 0, {240, 0, 0, 0}}, {32, 1, {240, 0, 0, 0}}, {33, 0, {120, 0, 120, 0}},
        {36, 1, {120, 0, 120, 0}}, {37, 0, {0, 0, 240, 0}}, {68, 1, {0, 0, 240, 0}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(image.Pixel(row.x, row.y), row.color) << row.x << ", " << row.y;
}

TEST(EmojiFont, AnEmojiPictureFileNamesItsMistakes) {
    const struct {
        const char* text;
        // Matched as a fragment. The third row stops after the field's name, leaving the wording
        // of its reason open.
        const char* message;
    } rows[] = {
        {R"({"size": 64})", "sprites/Odd.emoji.json: emoji: needs the emoji as text"},
        {R"({"emoji": "🍎", "size": 4})", "sprites/Odd.emoji.json: size: is a whole number of pixels from 8 to 1024"},
        {R"({"emoji": "not one"})", "sprites/Odd.emoji.json: emoji: "},
        {R"([1])", "an emoji picture is an object, not"},
    };
    for (const auto& row : rows) {
        ResourceFile file{"sprites/Odd", "sprites/Odd.emoji.json", {}, row.text};
        try {
            LoadEmojiPicture(file);
            ADD_FAILURE() << "no error for " << row.text;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(row.message)) << row.text;
        }
    }
}
