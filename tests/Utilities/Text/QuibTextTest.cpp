/*
 * Checks a text component that turns a string into a mesh of character quads. The tests create a
 * label through Add, change its settings, bring it up to date with UpdateView and then look at
 * mesh data, measured size, wrapped lines, dirty flags and the material in use. Setters mark the
 * label dirty and UpdateView settles it, so the order of those calls matters to the results. A
 * second fixture further down draws a label on a real render target and counts pixels of the
 * picture read back.
 */
#include "Utilities/Text/QuibText.h"

#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Text/TextFont.h"
#include "Support/TestWorld.h"

#include <set>

#include <gtest/gtest.h>

namespace {

using Quib::QuibText;

class QuibTextTest : public TestWorld {
protected:
    QuibText& Add(const std::string& text, const std::string& font = TextFont::DefaultFile) {
        QuibText& label = SceneObject::Create("Label").AddComponent<QuibText>();
        label.SetFont(font);
        label.SetText(text);
        return label;
    }
    // Brings the label up to date before reading, so setters called just before are reflected in
    // the data. GetMesh is dereferenced without a check: a label without a font has no mesh and
    // must not be passed in.
    static const MeshData& Built(QuibText& label) {
        label.UpdateView(true);
        return label.GetMesh()->Data();
    }
    // A quad owns four consecutive vertices, so quad 2 starts at vertex 8. The colour of its first
    // vertex stands for the whole quad.
    static glm::vec4 QuadColor(const MeshData& data, size_t quad) { return data.colors[4 * quad]; }
};

// The two cases end differently: empty text still has a mesh with nothing in it, so Built can be
// used, while a missing font leaves no mesh at all, which is why the second half calls UpdateView
// itself.
TEST_F(QuibTextTest, NoTextOrNoFontDrawsNothingAndMeasuresNothing) {
    QuibText& empty = Add("");
    EXPECT_EQ(empty.Size(), Vector2(0.0f));
    EXPECT_TRUE(Built(empty).IsEmpty());
    QuibText& fontless = Add("Hello", "");
    fontless.UpdateView(true);
    EXPECT_FALSE(fontless.GetMesh()) << "without a font nothing is built";
    EXPECT_EQ(fontless.Size(), Vector2(0.0f));
}

TEST_F(QuibTextTest, EachVisibleCharacterIsAQuadAndEffectsAddShadowThenOutlineUnderTheGlyph) {
    struct Case {
        QuibText::TextEffect effect;
        size_t quadsPerCharacter;
    };
    const Color glyph(0.2f, 0.4f, 0.6f, 1.0f), shadow(0, 0, 0, 0.3f);
    // A character costs one quad for the glyph, one more for a shadow and eight more for an
    // outline: 1, 1 + 8 = 9, 1 + 1 = 2, and 1 + 1 + 8 = 10 for the value 3, which turns both
    // effects on.
    for (const Case row : {Case{QuibText::TextEffect::None, 1}, Case{QuibText::TextEffect::Outline, 9},
                           Case{QuibText::TextEffect::Shadow, 2}, Case{QuibText::TextEffect(3), 10}}) {
        SCOPED_TRACE(int(row.effect));
        QuibText& label = Add("a b");
        label.SetColor(glyph);
        label.SetEffect(row.effect);
        label.SetOutlineSize(2);
        const MeshData& data = Built(label);
        // The blank in "a b" takes up a quad as well, so a layer has three quads although two
        // characters are visible.
        const size_t total = 3;
        ASSERT_EQ(data.positions.size(), 4 * row.quadsPerCharacter * total);
        // Layers lie one after another in the mesh, each as long as the string, and the glyph
        // layer is the last. With the outline alone it starts at quad (9 - 1) * 3 = 24 of 27: quad
        // 24 is the "a", 25 the "b", and 26 the unused one left by the blank, because visible
        // characters are packed first.
        EXPECT_EQ(QuadColor(data, (row.quadsPerCharacter - 1) * total), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f))
            << "the glyph comes last";
        EXPECT_EQ(QuadColor(data, (row.quadsPerCharacter - 1) * total + 1), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f))
            << "the second visible character follows the first";
        EXPECT_EQ(QuadColor(data, (row.quadsPerCharacter - 1) * total + 2), glm::vec4(0)) << "a blank stays empty";
        // The test sets neither effect colour, so this block and the next pin the component's
        // defaults: black at 0.3 for the shadow and opaque red for the outline.
        if (label.IsShadowActive()) {
            EXPECT_EQ(QuadColor(data, 0), glm::vec4(shadow.r, shadow.g, shadow.b, shadow.a));
        }
        if (label.IsOutlineActive()) {
            // With both effects on, the shadow's three quads come first and the outline begins at
            // quad 3.
            EXPECT_EQ(QuadColor(data, label.IsShadowActive() ? total : 0), glm::vec4(1, 0, 0, 1));
        }
    }
}

TEST_F(QuibTextTest, AlignmentPlacesTheTextAroundTheOrigin) {
    QuibText& label = Add("Hi");
    label.SetHorizontal(QuibText::HorizontalAlignment::Left);
    const float left = Built(label).positions[0].x;
    label.SetHorizontal(QuibText::HorizontalAlignment::Right);
    // Vertex 4 + 1 is the second corner of the second quad, the right side of the "i". The
    // tolerance of 3 units below leaves room for the gap between a glyph and the edge of its
    // advance.
    const float rightEdge = Built(label).positions[4 + 1].x;
    const float width = label.Size().x;
    EXPECT_GT(width, 10.0f);
    EXPECT_NEAR(left, 0.0f, 3.0f) << "left-aligned text starts at the origin";
    EXPECT_NEAR(rightEdge, 0.0f, 3.0f) << "right-aligned text ends there";
    label.SetHorizontal(QuibText::HorizontalAlignment::Center);
    label.SetVertical(QuibText::VerticalAlignment::Bottom);
    const MeshData& centred = Built(label);
    EXPECT_NEAR(centred.positions[0].x, -width / 2, 3.0f);
    EXPECT_LT(centred.positions[2].y, 0.0f) << "bottom-aligned text hangs below the origin";
}

TEST_F(QuibTextTest, ALineLimitKeepsAtMostOneLineMoreThanFitsAndDropsTheRest) {
    QuibText& label = Add("one two three four five six seven");
    label.SetMaxWidth(60);
    const size_t unlimited = label.GetWrappedText().String.size();
    ASSERT_GT(unlimited, 3u);
    // The height limit is twice the font size, and three lines survive of the larger number that
    // wrapping by width alone produced.
    label.SetFontSize(24);
    label.SetMaxHeight(48);
    EXPECT_EQ(label.GetWrappedText().String.size(), 3u);
    // A negative width leaves no room for a character, so the result is empty. It does not mean
    // "no limit".
    label.SetMaxWidth(-1);
    EXPECT_TRUE(label.GetWrappedText().String.empty());
}

TEST_F(QuibTextTest, ChangesMarkOnlyWhatTheyAffect) {
    QuibText& label = Add("Sale");
    label.SetEffect(QuibText::TextEffect::Shadow);
    label.UpdateView(true);
    label.SetOutlineColor(Color(0, 1, 0, 1));
    label.SetOutlineSize(4);
    EXPECT_FALSE(label.Dirty()) << "outline changes wait while only the shadow is on";
    label.SetShadowColor(Color(0, 0, 1, 0.5f));
    EXPECT_TRUE(label.Dirty());
    label.UpdateView(true);
    label.SetText("Sale");
    // White is the colour a new label already has, so this assignment counts as no change.
    label.SetColor(Color::White);
    EXPECT_FALSE(label.Dirty()) << "equal values are ignored";
}

TEST_F(QuibTextTest, OpaqueTextsShareAMaterialAndATranslucentOneGetsItsOwnWithTheMeshUnchanged) {
    QuibText& first = Add("Open");
    QuibText& second = Add("Shut");
    first.UpdateView(true);
    second.UpdateView(true);
    Material* shared = first.Renderer().SharedMaterial().Get();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->Shader(), QuibText::ShaderName);
    EXPECT_EQ(second.Renderer().SharedMaterial().Get(), shared);

    // Takes a copy, because the mesh data itself may be rebuilt by the update that follows.
    const std::vector<glm::vec4> colors = first.GetMesh()->Data().colors;
    first.SetColor(Color(1, 1, 1, 0.5f));
    // Opacity travels through a material property and not through the vertex colours. A fade
    // therefore needs another material but no full rebuild, and the colours compared below stay
    // identical.
    EXPECT_FALSE(first.AllDirty());
    first.UpdateView(true);
    // This handle does not keep the material alive: it tests as false at the end, once the label
    // has returned to the shared material.
    const Ref<Material> own = first.Renderer().SharedMaterial();
    ASSERT_NE(own.Get(), shared);
    EXPECT_FLOAT_EQ(own->GetFloat(QuibText::AlphaProperty), 0.5f);
    EXPECT_EQ(first.GetMesh()->Data().colors, colors);

    first.SetColor(Color::White);
    first.UpdateView(true);
    EXPECT_EQ(first.Renderer().SharedMaterial().Get(), shared) << "back to the shared one";
    EXPECT_FALSE(own) << "the own material is gone";
}

TEST_F(QuibTextTest, AFontThatIsNotInstalledIsReportedOnce) {
    log.Expect("[QuibText] Nowhere.otf");
    QuibText& label = Add("Hi", "Nowhere.otf");
    // Several frames are run so that an error repeated per frame would raise the count above one.
    Step(3);
    EXPECT_EQ(log.Count(LogLevel::Error, "Nowhere.otf"), 1);
    EXPECT_FALSE(label.GetMesh());
}

} // namespace

#include "Engine/Rendering/RenderFixture.h"
#include "Engine/Rendering/RenderSystem.h"

namespace {

class QuibTextDrawingTest : public RenderFixture {};

TEST_F(QuibTextDrawingTest, ASignIsDrawnInItsColourOverTheBackground) {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    SceneObject& sign = SceneObject::Create("Sign");
    QuibText& label = sign.AddComponent<QuibText>();
    // FromJson returns an error text, so an empty string means that the fields were read.
    ASSERT_EQ(FromJson(label, R"({"_text": "SALE", "_font": "Dosis-ExtraBold.otf", "_fontSize": 64,
        "_characterSize": 0.04, "_color": "#FF7A6B", "_effect": 3, "_outlineSize": 3, "_outlineColor": "#5B3A29"})"),
              "");
    Step(2);
    const Image picture = renderer->ReadScreen();
    int coral = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const glm::u8vec4 p = picture.Pixel(x, y);
            // Adds one for a pixel near #FF7A6B, which is (255, 122, 107). The grey background
            // (128, 128, 128) and the outline #5B3A29, with a red of 91, both fail the test for
            // red above 200.
            coral += p.x > 200 && p.y > 90 && p.y < 160 && p.z < 140;
        }
    EXPECT_GT(coral, 200) << "the letters show in coral";
    EXPECT_EQ(PixelAt(picture, camera, {3.5f, 3.5f, 0}), glm::u8vec4(128, 128, 128, 255)) << "and nothing else";
}

} // namespace
