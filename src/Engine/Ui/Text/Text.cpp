/*
 * Turns a string into textured quads and tells layouts how much room it wants. BuildMesh parses
 * the string into items, arranges them in lines at DrawnSize and adds quads for the visible
 * glyphs, whose pictures are made for the pixel size that PixelScale yields. It keeps that scale
 * in _builtScale, against which IsStale compares the current one. Setters that can alter the
 * text's extent go through Changed, which also marks the layout; those for alignment, outline and
 * shadow call SetDirty alone.
 */
#include "Engine/Ui/Text/Text.h"

#include "Engine/Core/RunState.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Log.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout/LayoutRebuild.h"
#include "Engine/Ui/Text/TextFont.h"
#include "Engine/Ui/Text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <set>

REGISTER_COMPONENT(Text, UiGraphic);

namespace {

/// The widest outline a glyph picture can carry, in screen pixels.
constexpr float MaxOutlinePixels = 7.0f;
/// The change of on-screen scale, as a fraction, at which glyphs are drawn anew.
constexpr float StaleScale = 0.12f;

} // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Add("_text", &Text::_text);
    fields.Add("_fontFile", &Text::_fontFile);
    fields.Add("_fontSize", &Text::_fontSize);
    fields.Add("_lineSpacing", &Text::_lineSpacing);
    fields.Add("_alignment", &Text::_alignment);
    fields.Add("_wraps", &Text::_wraps);
    fields.Add("_shrinksToFit", &Text::_shrinksToFit);
    fields.Add("_minSize", &Text::_minSize);
    fields.Add("_maxSize", &Text::_maxSize);
    fields.Add("_markup", &Text::_markup);
    fields.Add("_outlineWidth", &Text::_outlineWidth);
    fields.Add("_outlineColor", &Text::_outlineColor);
    fields.Add("_shadowOffset", &Text::_shadowOffset);
    fields.Add("_shadowColor", &Text::_shadowColor);
}

void Text::Changed() {
    SetDirty();
    // A transform that is not a UiRect takes no part in layout, so there is nothing to mark.
    if (auto* rect = dynamic_cast<UiRect*>(&GetTransform()))
        LayoutRebuild::MarkDirty(*rect);
}

void Text::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    Changed();
}

void Text::SetFontFile(std::string fileName) {
    _fontFile = std::move(fileName);
    Changed();
}

void Text::SetFontSize(float size) {
    _fontSize = std::max(size, 1.0f);
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    Changed();
}

void Text::SetAlignment(Alignment alignment) {
    _alignment = alignment;
    SetDirty();
}

void Text::SetWraps(bool wraps) {
    _wraps = wraps;
    Changed();
}

void Text::SetShrinkToFit(bool shrinks, float minSize, float maxSize) {
    _shrinksToFit = shrinks;
    // The limits may come in either order: 40 and 12 are stored as min 12 and max 40. If both are
    // below 1, min becomes 1 and exceeds max, and DrawnSize then returns min.
    _minSize = std::max(1.0f, std::min(minSize, maxSize));
    _maxSize = std::max(minSize, maxSize);
    Changed();
}

void Text::SetUsesMarkup(bool markup) {
    _markup = markup;
    Changed();
}

void Text::SetOutline(float width, Color color) {
    _outlineWidth = std::max(width, 0.0f);
    _outlineColor = color;
    SetDirty();
}

void Text::SetShadow(Vector2 offset, Color color) {
    _shadowOffset = offset;
    _shadowColor = color;
    SetDirty();
}

TextFont& Text::Font() const {
    // The default font is fetched outside the try block, as there is nothing further to fall back
    // on; if it fails to load, the exception reaches the caller.
    if (_fontFile == TextFont::DefaultFile)
        return TextFont::Get(_fontFile);
    try {
        return TextFont::Get(_fontFile);
    } catch (const std::runtime_error& missing) {
        // A text named a font that is not installed: it is drawn in the default one rather than not at all.
        static RunStatic<std::set<std::string>> warned;
        // The insert succeeds only the first time for a file name, so a text that asks for its
        // font again and again logs one warning.
        if (warned->insert(_fontFile).second)
            Log::Warning("{}; texts in it are drawn in {}", missing.what(), TextFont::DefaultFile);
        return TextFont::Get(TextFont::DefaultFile);
    }
}

// Finds the largest whole size between the limits at which the arranged text fits the frame, by
// halving the range. This relies on a text that fits at one size also fitting at smaller ones.
float Text::DrawnSize() const {
    if (!_shrinksToFit)
        return _fontSize;
    Vector2 room = Frame().Size();
    // Colour has no bearing on the extent, so any will do for measuring.
    std::vector<TextItem> items = TextLayout::Parse(_text, _markup, Color::White);
    TextFont& font = Font();
    auto fits = [&](float size) {
        TextLayout layout =
            TextLayout::Arrange(items, font, size, _lineSpacing, _wraps ? std::optional(room.x) : std::nullopt);
        Vector2 extent = layout.Extent();
        // Half a unit of tolerance keeps rounding from rejecting a text that just fits.
        return extent.x <= room.x + 0.5f && extent.y <= room.y + 0.5f;
    };
    int low = int(std::ceil(_minSize)), high = int(std::floor(_maxSize));
    // Limits with no whole number between them, such as 10.2 and 10.8, give the lower one. So does
    // a text too big even at the smallest size, which then overflows.
    if (high < low || !fits(float(low)))
        return _minSize;
    while (low < high) {
        // Rounding up is what ends the loop: with low 16 and high 17, rounding down would pick 16
        // again and again. From 10 to 20 with 16 the largest fit, it tries 15, 18, 16 and 17.
        int middle = (low + high + 1) / 2;
        if (fits(float(middle)))
            low = middle;
        else
            high = middle - 1;
    }
    return float(low);
}

// The width is that of the unwrapped text, while the height is taken at the frame's present width.
// A layout must therefore set the width before it asks for the height. Both use _fontSize, even
// for a text that shrinks to fit.
Vector2 Text::PreferredSize() const {
    std::vector<TextItem> items = TextLayout::Parse(_text, _markup, Color::White);
    TextFont& font = Font();
    float width = TextLayout::Arrange(items, font, _fontSize, _lineSpacing, std::nullopt).Extent().x;
    std::optional<float> wrap;
    if (_wraps)
        wrap = Frame().Size().x;
    float height = TextLayout::Arrange(items, font, _fontSize, _lineSpacing, wrap).Extent().y;
    // Rounding up keeps a fraction of a unit from making the text too wide for the room it asked
    // for.
    return {std::ceil(width), std::ceil(height)};
}

LayoutSizes Text::SizesAlong(int axis) const {
    // Min 0 lets a layout squeeze the text to nothing, and flexible 0 claims no spare room.
    return {0.0f, PreferredSize()[axis], 0.0f};
}

// Gives the number of window pixels that one unit of this text's own space covers vertically. It
// multiplies the window's scale by the element's own, then either divides out the root canvas's
// scale or, for a world canvas, applies the camera's pixels per unit at the text's place.
float Text::PixelScale() const {
    float window = float(GameScreen::Letterbox().height) / float(GameScreen::Height);
    float own = std::abs(GetTransform().LossyScale().y);
    Canvas* canvas = GetCanvas();
    if (!canvas)
        return window * own;
    Canvas& root = canvas->Root();
    // The floor keeps a canvas scaled to zero from causing a division by zero.
    float rootScale = std::max(std::abs(root.GetTransform().LossyScale().y), 1e-6f);
    if (root.Mode() != CanvasMode::World)
        return window * own / rootScale;
    Vector3 place = GetTransform().Position();
    if (Camera* camera = root.ViewCamera())
        return window * own * camera->PixelsPerUnitAt(place).value_or(0.0f);
    // A world canvas that names no camera is drawn by every camera that sees its layer: the glyphs are made for
    // the one that shows it largest, and for a canvas unit a pixel while none sees it.
    float perUnit = 0.0f;
    // Cameras that draw into a target are left out, since the scale is meant for the window.
    for (Camera* camera : Camera::AllEnabled())
        if (!camera->Target() && camera->SeesLayer(root.Owner().Layer()))
            perUnit = std::max(perUnit, camera->PixelsPerUnitAt(place).value_or(0.0f));
    if (perUnit <= 0.0f)
        return window * own / rootScale;
    return window * own * perUnit;
}

bool Text::IsStale() const {
    // Small changes, such as a pressed button's squeeze, keep the glyphs: redrawing them would fill the atlas with
    // sizes seen for a moment, and a glyph stretched by a tenth still looks sharp.
    return std::abs(PixelScale() - _builtScale) > StaleScale * std::max(_builtScale, 0.01f);
}

void Text::BuildMesh(UiMesh& mesh) {
    // The scale is stored even for an empty text; otherwise IsStale could go on reporting a change
    // that has already been dealt with.
    _builtScale = PixelScale();
    if (_text.empty())
        return;
    Rect rect = Frame().GetRect();
    float size = DrawnSize();
    TextFont& font = Font();
    Color base = GetColor();
    std::vector<TextItem> items = TextLayout::Parse(_text, _markup, base);
    TextLayout layout =
        TextLayout::Arrange(items, font, size, _lineSpacing, _wraps ? std::optional(rect.width) : std::nullopt);

    float scale = std::max(_builtScale, 1e-4f);
    // Glyphs are drawn at whole pixel sizes, and unit converts their pixels back to canvas units,
    // so rounding does not change the text's size: size 20 at scale 1.33 gives 27 pixels of 20 /
    // 27 units each.
    int pixels = std::max(1, int(std::lround(size * scale)));
    float unit = size / float(pixels);
    int emojiPixels = std::max(1, int(std::lround(TextLayout::EmojiSide(size) * scale)));
    // Past the limit the outline stops growing on screen, so a wide one looks thinner relative to
    // letters drawn very large.
    float outlinePixels = std::min(_outlineWidth * scale, MaxOutlinePixels);
    Vector2 place = AlignmentFraction(_alignment);
    // The top of the text block, with y upward: a block 40 high in a rectangle from 0 to 100 at
    // fraction 0.5 starts at 100 - 60 * 0.5 = 70 and ends at 30.
    float top = rect.y + rect.height - (rect.height - layout.Extent().y) * (1.0f - place.y);

    auto glyphQuad = [&](const AtlasGlyph& glyph, Vector2 pen, float glyphUnit, Color color) {
        if (!glyph.texture)
            return;
        float x0 = pen.x + glyph.left * glyphUnit;
        float y1 = pen.y + glyph.top * glyphUnit;
        float x1 = x0 + float(glyph.width) * glyphUnit;
        float y0 = y1 - float(glyph.height) * glyphUnit;
        // Set for each quad, because glyphs of one text may lie on different atlas pages.
        mesh.SetTexture(glyph.texture);
        mesh.AddRect({x0, y0, x1 - x0, y1 - y0}, glyph.uvs, color);
    };
    // Shadow, then outline, then the letters, so that each lies over the one before.
    enum class Pass { Shadow, Outline, Fill };
    for (Pass pass : {Pass::Shadow, Pass::Outline, Pass::Fill}) {
        if (pass == Pass::Shadow && (_shadowColor.a <= 0.0f || _shadowOffset == Vector2(0.0f)))
            continue;
        if (pass == Pass::Outline && outlinePixels <= 0.0f)
            continue;
        Vector2 offset = pass == Pass::Shadow ? _shadowOffset : Vector2(0.0f);
        // The shadow pass uses the outline's width too, so the shadow has the shape of the
        // outlined letters.
        float outline = pass == Pass::Fill ? 0.0f : outlinePixels;
        for (size_t n = 0; n < layout.Lines().size(); ++n) {
            const TextLayout::Line& line = layout.Lines()[n];
            float baseline = top - layout.Ascender() - layout.LineStep() * float(n);
            // Lines are aligned one by one, by their own widths, not as a block.
            float start = rect.x + (rect.width - line.width) * place.x;
            for (const PlacedItem& placed : line.items) {
                const TextItem& item = items[placed.item];
                Vector2 pen = Vector2(start + placed.x, baseline) + offset;
                // Code 0 marks an emoji. It is drawn only in the last pass, so it has no shadow or
                // outline, and in white, so it keeps its own colours and takes only the text's
                // alpha.
                if (item.code == 0) {
                    if (pass != Pass::Fill)
                        continue;
                    float side = TextLayout::EmojiSide(size);
                    const AtlasGlyph& glyph = EmojiGlyph(item.emoji, emojiPixels);
                    Vector2 corner = pen + Vector2(size * 0.04f, font.Descender(size) * 0.55f);
                    glyphQuad(glyph, corner, side / float(emojiPixels), Color::White.WithAlpha(base.a));
                    continue;
                }
                // Blanks need no quad; the positions of the items after them already include their
                // width.
                if (item.code == ' ' || item.code == '\t')
                    continue;
                Color color = item.color;
                // Shadow and outline alphas are multiplied by the text's own, so all three fade
                // together, and colours from markup affect only the fill.
                if (pass == Pass::Shadow)
                    color = _shadowColor.WithAlpha(_shadowColor.a * base.a);
                else if (pass == Pass::Outline)
                    color = _outlineColor.WithAlpha(_outlineColor.a * base.a);
                glyphQuad(font.Glyph(item.code, pixels, outline), pen, unit, color);
            }
        }
    }
}
