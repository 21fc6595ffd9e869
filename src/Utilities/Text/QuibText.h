#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Scene/Component.h"
#include "Utilities/Text/QuibTextInfo.h"

#include <string>

class TextFont;

namespace Quib {

/// A text in the 3D scene drawn as one mesh of quads, a quad for each visible character, from an installed font
/// whose glyphs are drawn on request into the shared atlas. It wraps to a width and a number of lines, aligns
/// around the object's origin, and can add an eight-way outline and a drop shadow as more quads of the same mesh.
/// Opaque texts of one atlas share one material; a translucent one takes its own, with the alpha as "_AlphaColor".
/// Changes only mark the text; it is rebuilt in the next frame's update.
class QuibText : public Component {
public:
    enum class HorizontalAlignment { Center = 0, Left = 1, Right = 2 };
    enum class VerticalAlignment { Center = 0, Top = 1, Bottom = 2 };
    /// Flags; both is 3.
    enum class TextEffect { None = 0, Outline = 1, Shadow = 2 };
    /// Flags of what the next update rebuilds.
    enum class DirtyFlags { None = 0, Mesh = 1, Material = 2, AllDirty = 3 };

    /// The shader of the text's materials: the atlas's alpha tinted by the vertex colour, times "_AlphaColor".
    static constexpr const char* ShaderName = "QuibText/Alpha";
    static constexpr const char* AlphaProperty = "_AlphaColor";

    static void Describe(Fields<QuibText>& fields);

    const std::string& Text() const { return _text; }
    /// UTF-8.
    void SetText(std::string text);
    /// A font file among the installed fonts; empty for none, which draws nothing.
    const std::string& Font() const { return _font; }
    void SetFont(std::string font);
    /// Pixels of the font.
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    HorizontalAlignment Horizontal() const { return _horizontal; }
    void SetHorizontal(HorizontalAlignment alignment);
    VerticalAlignment Vertical() const { return _vertical; }
    void SetVertical(VerticalAlignment alignment);
    /// Pixels added to every advance and to every line step.
    int SpacingX() const { return _spacingX; }
    void SetSpacingX(int spacing);
    int SpacingY() const { return _spacingY; }
    void SetSpacingY(int spacing);
    /// Pixels; 0 for no limit, negative for no text at all.
    int MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(int width);
    int MaxHeight() const { return _maxHeight; }
    void SetMaxHeight(int height);
    /// Whether a blank after a digit keeps a number such as "12 500" on one line.
    bool BreakDigits() const { return _breakDigits; }
    void SetBreakDigits(bool breakDigits);
    TextEffect Effect() const { return _effect; }
    void SetEffect(TextEffect effect);
    /// Pixels.
    float OutlineSize() const { return _outlineSize; }
    void SetOutlineSize(float size);
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color);
    /// Pixels.
    Vector2 ShadowOffset() const { return _shadowOffset; }
    void SetShadowOffset(Vector2 offset);
    Color ShadowColor() const { return _shadowColor; }
    void SetShadowColor(Color color);
    Color GetColor() const { return _color; }
    /// A change of alpha switches materials; a change of the other channels rebuilds the mesh.
    void SetColor(Color color);
    /// Kept for the drawing order among texts; the 3D pass orders transparent drawers by distance alone.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    bool Dirty() const { return _dirty != DirtyFlags::None; }
    bool AllDirty() const { return _dirty == DirtyFlags::AllDirty; }
    Color SolidColor() const { return {_color.r, _color.g, _color.b, 1.0f}; }
    /// The mesh drawer of the object, added when missing.
    MeshDrawer& Renderer();
    bool IsOutlineActive() const { return (int(_effect) & int(TextEffect::Outline)) != 0; }
    bool IsShadowActive() const { return (int(_effect) & int(TextEffect::Shadow)) != 0; }
    bool IsNoEffectsActive() const { return _effect == TextEffect::None; }
    /// Width and height in font pixels; measured from a fresh wrap, without building, until the first build.
    Vector2 Size();
    /// The mesh of the last build; empty before the first.
    Ref<Mesh> GetMesh() const { return _mesh; }

    /// With requestCharacters, draws the text's glyphs into the atlas first; then rebuilds what is marked.
    void UpdateView(bool requestCharacters);
    /// The text's lines as they wrap now; none without a font or text, or with a negative limit.
    QuibTextInfo GetWrappedText();
    void RebuildMesh();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    TextFont* LiveFont();
    void Mark(DirtyFlags flags);
    void RequestCharacters(TextFont& font);
    int LineStep(TextFont& font) const;
    float ScaledAscent(TextFont& font) const;
    Ref<Texture> AtlasTexture(TextFont& font);
    Material& CachedMaterial(TextFont& font);
    Material& NewMaterial(TextFont& font, bool forCache);
    void UpdateMaterial();

    std::string _text;
    std::string _font;
    int _fontSize = 24;
    float _characterSize = 1.0f; ///< scene units per font pixel
    Color _color{1, 1, 1, 1};
    HorizontalAlignment _horizontal = HorizontalAlignment::Center;
    VerticalAlignment _vertical = VerticalAlignment::Center;
    int _spacingX = 0;
    int _spacingY = 0;
    int _maxWidth = 0;
    int _maxHeight = 0;
    bool _breakDigits = true;
    TextEffect _effect = TextEffect::None;
    float _outlineSize = 0.0f;
    Color _outlineColor{1, 0, 0, 1};
    Vector2 _shadowOffset{3, -3};
    Color _shadowColor{0, 0, 0, 0.3f};
    float _effectsShiftZ = 0.1f;
    int _sortingOrder = 0;

    Ref<Mesh> _mesh;
    Vector2 _size{0};
    DirtyFlags _dirty = DirtyFlags::AllDirty;
    Ref<MeshDrawer> _renderer;
    std::string _missingFont; ///< a font already reported as not installed
};

} // namespace Quib
