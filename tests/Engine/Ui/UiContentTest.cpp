/*
 * Builds objects and textures from the fixtures folder through Resources and checks the sizes,
 * order, colours and pixels that come out. Instantiate gives a whole object tree, whose parts are
 * then found by name, while Load gives one asset. The expected numbers depend on what the fixtures
 * hold, so a change to a fixture has to be matched here.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/Text/TextFont.h"
#include "Support/ContentWorld.h"

#include <cstdlib>
#include <filesystem>

namespace {

/// A world whose content folder is this folder's fixtures.
class UiContentTest : public ContentWorld {
protected:
    // The path comes from __FILE__, so the fixtures are read from the source tree the test was
    // compiled in, which must still be there at run time.
    void SetUp() override { ReadContentFrom(std::filesystem::path(__FILE__).parent_path() / "fixtures"); }
};

TEST_F(UiContentTest, ADialogWrittenInContentIsLaidOutOnItsCanvas) {
    SceneObject& dialog = Resources::Instantiate("Dialog");
    Step();

    auto& root = dynamic_cast<UiRect&>(dialog.GetTransform());
    EXPECT_EQ(root.Size(), Vector2(1080, 1920));
    EXPECT_EQ(dialog.GetComponent<Canvas>()->Order(), 3);
    auto& title = dynamic_cast<UiRect&>(dialog.Find("Title")->GetTransform());
    auto& buy = dynamic_cast<UiRect&>(dialog.Find("Buy")->GetTransform());
    Text& text = *title.Owner().GetComponent<Text>();
    EXPECT_EQ(text.GetAlignment(), Alignment::Center);
    float lineHeight = TextFont::Default().Ascender(72) - TextFont::Default().Descender(72);
    EXPECT_NEAR(title.Size().y, std::ceil(lineHeight), 0.01f);
    EXPECT_EQ(title.Size().x, 1000.0f) << "stretched across inside the padding";
    // Corner 3 is a top corner and corner 0 a bottom one: the title's top is at 1920 - 60 = 1860,
    // and the button's top lies 20 under the title's bottom.
    EXPECT_NEAR(title.WorldCorners()[3].y, 1920.0f - 60.0f, 0.01f) << "under the top padding";
    EXPECT_EQ(buy.Size(), Vector2(1000, 140));
    EXPECT_NEAR(buy.WorldCorners()[3].y, title.WorldCorners()[0].y - 20.0f, 0.01f);
    EXPECT_EQ(buy.Owner().GetComponent<UiImage>()->GetColor(), Color::FromHex("#5CCB4F"));
    EXPECT_TRUE(buy.Owner().GetComponent<Button>());
}

} // namespace

namespace {

TEST_F(UiContentTest, AnImageNamingAPictureGetsItDrawnAtTheSizeTheFileAsks) {
    SceneObject& medal = Resources::Instantiate("Medal");
    const Texture* texture = medal.GetComponent<UiImage>()->GetTexture().Get();
    // An assertion that ends the test, because the lines below dereference the pointer.
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture, Resources::Load<Texture>("sprites/Badge")) << "one texture for one name";
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_EQ(texture->Height(), 64);
    EXPECT_EQ(texture->Filter(), TextureFilter::Mipmapped);
    EXPECT_EQ(texture->Pixels().slice, (SliceBorders{16, 16, 16, 16})) << "borders in the drawn pixels";
    glm::u8vec4 centre = texture->Pixels().Pixel(32, 32);
    glm::u8vec4 corner = texture->Pixels().Pixel(0, 0);
    EXPECT_EQ(centre, glm::u8vec4(0xFF, 0xD2, 0x4A, 0xFF));
    EXPECT_EQ(corner.w, 0);
    EXPECT_NEAR(corner.x, 0xFF, 3) << "clear pixels take the shape's colour, so edges filter cleanly";
    EXPECT_NEAR(corner.z, 0x4A, 3);
}

TEST_F(UiContentTest, APictureCanBeAGlyphOfTheEmojiFont) {
    const Texture* heart = Resources::Load<Texture>("Heart");
    EXPECT_EQ(heart->Width(), 96);
    EXPECT_EQ(heart->Height(), 96);
    // Four rows off the centre of the 96 x 96 picture. Bounds leave room for the glyph's own
    // shading, where an exact colour would not.
    glm::u8vec4 middle = heart->Pixels().Pixel(48, 52);
    EXPECT_GT(middle.x, 180) << "red";
    EXPECT_LT(middle.y, 80);
    EXPECT_EQ(middle.w, 255);
}

} // namespace
