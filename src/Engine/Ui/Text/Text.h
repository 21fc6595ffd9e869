#pragma once

#include "Engine/Ui/Alignment.h"
#include "Engine/Ui/Graphics/UiGraphic.h"
#include "Engine/Ui/Layout/LayoutSource.h"
#include "Engine/Ui/Text/TextFont.h"

#include <string>

/// Text in the interface: UTF-8 with optional `<color=#hex>` markup and inline emoji, in a face at a size in
/// canvas units, aligned in one of nine places in the rectangle, wrapped at its width, and optionally shrunk to
/// fit between a least and a largest size. Glyphs are drawn at the size they appear on screen, so text stays sharp
/// at any scale. An outline and a drop shadow are drawn under the letters, in their own colours.
class Text : public UiGraphic, public ILayoutSource {
public:
    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// A font file name among the installed fonts; Dosis ExtraBold by default.
    const std::string& FontFile() const { return _fontFile; }
    void SetFontFile(std::string fileName);
    /// Canvas units (pixels on an overlay canvas) from one line's ascender to its descender, roughly.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    /// A factor on the face's own distance between lines.
    void SetLineSpacing(float spacing);
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment);
    bool Wraps() const { return _wraps; }
    void SetWraps(bool wraps);
    /// Picks the largest whole size from min to max at which the text fits the rectangle (min when none does).
    bool ShrinksToFit() const { return _shrinksToFit; }
    void SetShrinkToFit(bool shrinks, float minSize, float maxSize);
    bool UsesMarkup() const { return _markup; }
    void SetUsesMarkup(bool markup);
    /// Canvas units around each letter; 0 for none. Drawn at most 7 screen pixels wide.
    void SetOutline(float width, Color color);
    float OutlineWidth() const { return _outlineWidth; }
    /// A copy of the letters under them, moved by offset canvas units; a clear colour for none.
    void SetShadow(Vector2 offset, Color color);

    /// The size the text is drawn at: the font size, or the fitted size when shrinking.
    float DrawnSize() const;
    /// The width of the longest line without wrapping, and the height at the rectangle's current width; known
    /// without drawing, also on an inactive object.
    Vector2 PreferredSize() const;

    LayoutSizes SizesAlong(int axis) const override;

protected:
    void BuildMesh(UiMesh& mesh) override;
    bool TintsMesh() const override { return false; }
    bool IsStale() const override;

private:
    void Changed();
    TextFont& Font() const;
    float PixelScale() const;

    std::string _text;
    std::string _fontFile = TextFont::DefaultFile;
    float _fontSize = 48.0f;
    float _lineSpacing = 1.0f;
    Alignment _alignment = Alignment::TopLeft;
    bool _wraps = true;
    bool _shrinksToFit = false;
    float _minSize = 12.0f;
    float _maxSize = 48.0f;
    bool _markup = true;
    float _outlineWidth = 0.0f;
    Color _outlineColor = Color::Black;
    Vector2 _shadowOffset{0.0f};
    Color _shadowColor = Color::Clear;
    float _builtScale = 0.0f;
};
