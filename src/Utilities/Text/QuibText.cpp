/*
 * Lays a text out as quads of one mesh and chooses the material it is drawn with. Setters store a
 * value and set flags in _dirty; OnUpdate goes through UpdateView, which finds the font, has the
 * glyphs drawn into the atlas, runs UpdateMaterial and RebuildMesh as flagged, and clears the
 * flags. RebuildMesh takes its lines from GetWrappedText, so measuring and drawing share one wrap.
 * Opaque texts share materials through a cache searched by atlas texture, while a material with an
 * empty name belongs to a single text, which must release it.
 */
#include "Utilities/Text/QuibText.h"

#include "Engine/Core/RunState.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Utf8.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Log.h"
#include "Engine/Ui/Text/GlyphAtlas.h"
#include "Engine/Ui/Text/TextFont.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

REGISTER_COMPONENT(Quib::QuibText, Component);
REGISTER_ENUM(Quib::QuibText::HorizontalAlignment, {"Center", 0}, {"Left", 1}, {"Right", 2});
REGISTER_ENUM(Quib::QuibText::VerticalAlignment, {"Center", 0}, {"Top", 1}, {"Bottom", 2});
REGISTER_ENUM(Quib::QuibText::TextEffect, {"None", 0}, {"Outline", 1}, {"Shadow", 2});

namespace Quib {

namespace {

/// The size the font's own metrics are read at, as a font that is drawn at any size keeps them.
constexpr int NativeFontSize = 64;
constexpr char32_t Blank = U' ';

/// Materials shared by opaque texts, one per atlas texture, for the run.
RunStatic<std::vector<Ref<Material>>>& MaterialCache() {
    static RunStatic<std::vector<Ref<Material>>> cache;
    return cache;
}

// No two different floats lie closer than the smallest denormal, so in effect this tests for
// equality.
bool SameFloat(float a, float b) {
    return std::abs(a - b) < std::numeric_limits<float>::denorm_min();
}

// Compares squared distance, so colours within 0.00001 of each other count as equal; a step of
// 1/255 in one channel is well above that.
bool SameColor(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

bool SameVector(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

/// A glyph as the mesh places it, in font pixels from the pen.
struct GlyphBox {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    glm::vec2 topLeft{0}, topRight{0}, bottomRight{0}, bottomLeft{0};
};

// The y axis points up from the baseline. A glyph with left 1, top 10, width 6 and height 12
// covers x 1..7 and y -2..10, so it reaches 2 below the baseline.
GlyphBox BoxOf(const AtlasGlyph& glyph) {
    GlyphBox box;
    box.minX = glyph.left;
    box.maxX = glyph.left + float(glyph.width);
    box.maxY = glyph.top;
    box.minY = glyph.top - float(glyph.height);
    const Rect& uv = glyph.uvs;
    box.topLeft = {uv.x, uv.y + uv.height};
    box.topRight = {uv.x + uv.width, uv.y + uv.height};
    box.bottomRight = {uv.x + uv.width, uv.y};
    box.bottomLeft = {uv.x, uv.y};
    return box;
}

} // namespace

// The members are bound directly, so values filled in this way mark nothing; the first build
// happens because _dirty starts as AllDirty.
void QuibText::Describe(Fields<QuibText>& fields) {
    fields.Add("_text", &QuibText::_text);
    fields.Add("_font", &QuibText::_font);
    fields.Add("_fontSize", &QuibText::_fontSize);
    fields.Add("_characterSize", &QuibText::_characterSize);
    fields.Add("_color", &QuibText::_color);
    fields.Add("_horizontal", &QuibText::_horizontal);
    fields.Add("_vertical", &QuibText::_vertical);
    fields.Add("_spacingX", &QuibText::_spacingX);
    fields.Add("_spacingY", &QuibText::_spacingY);
    fields.Add("_maxWidth", &QuibText::_maxWidth);
    fields.Add("_maxHeight", &QuibText::_maxHeight);
    fields.Add("_breakDigits", &QuibText::_breakDigits);
    fields.Add("_effect", &QuibText::_effect);
    fields.Add("_outlineSize", &QuibText::_outlineSize);
    fields.Add("_outlineColor", &QuibText::_outlineColor);
    fields.Add("_shadowOffset", &QuibText::_shadowOffset);
    fields.Add("_shadowColor", &QuibText::_shadowColor);
    fields.Add("_effectsShiftZ", &QuibText::_effectsShiftZ);
    fields.Add("_sortingOrder", &QuibText::_sortingOrder);
}

// Flags add up until UpdateView clears them, so several changes in one frame cost one rebuild.
void QuibText::Mark(DirtyFlags flags) {
    _dirty = DirtyFlags(int(_dirty) | int(flags));
}

void QuibText::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        Mark(DirtyFlags::Mesh);
    }
}

void QuibText::SetFont(std::string font) {
    if (font != _font) {
        _font = std::move(font);
        Mark(DirtyFlags::AllDirty);
    }
}

// Defines a setter that marks the mesh only when the value differs, so setting the same value
// every frame causes no rebuild.
#define QUIB_TEXT_MESH_SETTER(Name, Type, field)                                                                       \
    void QuibText::Set##Name(Type value) {                                                                             \
        if (value != field) {                                                                                          \
            field = value;                                                                                             \
            Mark(DirtyFlags::Mesh);                                                                                    \
        }                                                                                                              \
    }

QUIB_TEXT_MESH_SETTER(FontSize, int, _fontSize)
QUIB_TEXT_MESH_SETTER(Horizontal, HorizontalAlignment, _horizontal)
QUIB_TEXT_MESH_SETTER(Vertical, VerticalAlignment, _vertical)
QUIB_TEXT_MESH_SETTER(SpacingX, int, _spacingX)
QUIB_TEXT_MESH_SETTER(SpacingY, int, _spacingY)
QUIB_TEXT_MESH_SETTER(MaxWidth, int, _maxWidth)
QUIB_TEXT_MESH_SETTER(MaxHeight, int, _maxHeight)
QUIB_TEXT_MESH_SETTER(BreakDigits, bool, _breakDigits)
QUIB_TEXT_MESH_SETTER(Effect, TextEffect, _effect)

#undef QUIB_TEXT_MESH_SETTER

void QuibText::SetOutlineSize(float size) {
    if (SameFloat(size, _outlineSize))
        return;
    _outlineSize = size;
    // The value is kept even while the outline is off; SetEffect marks the mesh when it is turned
    // on, and the rebuild then reads it. The other outline and shadow setters work the same way.
    if (IsOutlineActive())
        Mark(DirtyFlags::Mesh);
}

void QuibText::SetOutlineColor(Color color) {
    if (SameColor(color, _outlineColor))
        return;
    _outlineColor = color;
    if (IsOutlineActive())
        Mark(DirtyFlags::Mesh);
}

void QuibText::SetShadowOffset(Vector2 offset) {
    if (SameVector(offset, _shadowOffset))
        return;
    _shadowOffset = offset;
    if (IsShadowActive())
        Mark(DirtyFlags::Mesh);
}

void QuibText::SetShadowColor(Color color) {
    if (SameColor(color, _shadowColor))
        return;
    _shadowColor = color;
    if (IsShadowActive())
        Mark(DirtyFlags::Mesh);
}

void QuibText::SetColor(Color color) {
    if (SameColor(color, _color))
        return;
    // Alpha reaches the shader through the material and not the vertices, so fading from 1 to 0.5
    // leaves the mesh alone.
    if (!SameFloat(color.a, _color.a))
        Mark(DirtyFlags::Material);
    // Both sides have alpha 1 here, so only red, green and blue are compared.
    if (!SameColor(SolidColor(), {color.r, color.g, color.b, 1.0f}))
        Mark(DirtyFlags::Mesh);
    // Stored last, because both tests above need the old colour.
    _color = color;
}

MeshDrawer& QuibText::Renderer() {
    if (!_renderer)
        _renderer = &Extensions::GetRequiredComponent<MeshDrawer>(Owner());
    return *_renderer;
}

// Looks the font up again on every call and returns nullptr for an empty name or a failed lookup;
// callers must check for it.
TextFont* QuibText::LiveFont() {
    if (_font.empty())
        return nullptr;
    try {
        return &TextFont::Get(_font);
    } catch (const std::runtime_error& error) {
        // Logs a failing font once instead of every frame. Only the latest name is remembered, so
        // switching between two missing fonts logs each time.
        if (_missingFont != _font) {
            Log::Error("[QuibText] {} on {}: {}", _font, Owner().Path(), error.what());
            _missingFont = _font;
        }
        return nullptr;
    }
}

int QuibText::LineStep(TextFont& font) const {
    const int lineHeight = int(std::lround(font.LineHeight(float(NativeFontSize))));
    return lineHeight / NativeFontSize * _fontSize + _spacingY;
}

// Scales the native ascender to the text's size: 48 at size 64 becomes 24 at size 32.
float QuibText::ScaledAscent(TextFont& font) const {
    return font.Ascender(float(NativeFontSize)) / float(NativeFontSize) * float(_fontSize);
}

void QuibText::RequestCharacters(TextFont& font) {
    if (_fontSize <= 0)
        return;
    // The returned glyphs are ignored; the call is made to get them drawn into the atlas. Blanks
    // and line breaks have no quad and need none.
    for (char32_t c : DecodeUtf8(_text))
        if (c != Blank && c != U'\n')
            font.Glyph(c, _fontSize);
}

// Fetches or adds the mesh drawer now, so that it exists before the first update.
void QuibText::OnCreate() {
    Renderer();
}

// Glyphs are requested on every update, marked or not; only the material and mesh work depends on
// the flags.
void QuibText::OnUpdate() {
    UpdateView(true);
}

void QuibText::UpdateView(bool requestCharacters) {
    TextFont* font = LiveFont();
    // Returns with the flags still set, so the text is built as soon as a font can be found.
    if (!font)
        return;
    if (requestCharacters) {
        RequestCharacters(*font);
        // The interface hands new glyphs to the atlas's textures before it draws; a text in the scene may draw first.
        GlyphAtlas::UploadAll();
    }
    if ((int(_dirty) & int(DirtyFlags::Material)) != 0)
        UpdateMaterial();
    if ((int(_dirty) & int(DirtyFlags::Mesh)) != 0)
        RebuildMesh();
    _dirty = DirtyFlags::None;
}

QuibTextInfo QuibText::GetWrappedText() {
    TextFont* font = LiveFont();
    // With these cases excluded, the code below can rely on a positive font size and limits of 0
    // or more.
    if (!font || _maxWidth < 0 || _maxHeight < 0 || _text.empty() || _fontSize <= 0)
        return {};
    RequestCharacters(*font);
    int lineLimit = -1;
    if (_maxHeight > 0) {
        const int step = LineStep(*font);
        // Whole lines only: a height of 100 with a step of 30 allows 3. The test for 0 prevents a
        // division by zero.
        lineLimit = step == 0 ? 0 : _maxHeight / step;
    }
    const float size = float(_fontSize);
    // RebuildMesh moves its pen by the same advance plus _spacingX. Change both together, or the
    // measured line widths no longer fit the placed quads.
    return WrapText(DecodeUtf8(_text), [font, size](char32_t c) { return font->Advance(c, size); },
                    {_maxWidth, lineLimit, _spacingX, _breakDigits});
}

Vector2 QuibText::Size() {
    // Zero stands for "no lines built", so the text is measured afresh; otherwise the size from
    // the last build is returned.
    if (_size != Vector2(0.0f))
        return _size;
    TextFont* font = LiveFont();
    const QuibTextInfo info = GetWrappedText();
    if (!font || info.String.empty())
        return Vector2(0.0f);
    // One ascent plus a step for each further line, as in RebuildMesh: ascent 24, step 30 and 3
    // lines give a height of 84.
    return {info.MaxLength(), ScaledAscent(*font) + float(LineStep(*font)) * float(info.String.size() - 1)};
}

// Takes the texture of the first visible character that has one, and falls back to that of 'A' for
// a text without any.
Ref<Texture> QuibText::AtlasTexture(TextFont& font) {
    const int size = _fontSize > 0 ? _fontSize : 1;
    for (char32_t c : DecodeUtf8(_text))
        if (c != Blank && c != U'\n')
            if (Ref<Texture> texture = font.Glyph(c, size).texture)
                return texture;
    return font.Glyph(U'A', size).texture;
}

// The name records ownership: cached materials carry the font's name, which is not empty once
// LiveFont has succeeded, and private ones carry none. UpdateMaterial and OnDestroy rely on this.
Material& QuibText::NewMaterial(TextFont& font, bool forCache) {
    Material& material = Assets::Create<Material>(ShaderName, forCache ? _font : std::string());
    material.SetTexture("mainTexture", AtlasTexture(font));
    if (forCache)
        MaterialCache()->push_back(&material);
    return material;
}

Material& QuibText::CachedMaterial(TextFont& font) {
    const Ref<Texture> atlas = AtlasTexture(font);
    std::vector<Ref<Material>>& cache = *MaterialCache();
    for (auto it = cache.begin(); it != cache.end();) {
        Material* material = it->Get();
        // Entries whose material is gone are dropped during the search; erase already yields the
        // next entry, hence the continue.
        if (!material) {
            it = cache.erase(it);
            continue;
        }
        if (material->GetTexture("mainTexture") == atlas)
            return *material;
        ++it;
    }
    return NewMaterial(font, true);
}

// Four cases: opaque with a cached material keeps it; opaque with a private one or none takes one
// from the cache; translucent with a cached one or none gets a new private one; translucent with a
// private one only has its alpha updated.
void QuibText::UpdateMaterial() {
    TextFont* font = LiveFont();
    if (!font)
        return;
    MeshDrawer& renderer = Renderer();
    Material* current = renderer.SharedMaterial().Get();
    const bool cached = current && !current->Name().empty();
    if (_color.a == 1.0f && !cached) {
        // A material that is not cached belongs to this text alone, so it is released before its
        // replacement is set.
        if (current)
            Assets::Release(*current);
        renderer.SetSharedMaterial(&CachedMaterial(*font));
        return;
    }
    if (cached && _color.a == 1.0f)
        return;
    // Alpha must not be written to a cached material, as every text sharing it would fade too.
    if (_color.a < 1.0f && (cached || !current))
        renderer.SetSharedMaterial(&NewMaterial(*font, false));
    if (Material* material = renderer.SharedMaterial().Get())
        material->SetFloat(AlphaProperty, _color.a);
}

void QuibText::RebuildMesh() {
    TextFont* font = LiveFont();
    if (!font)
        return;
    if (!_mesh) {
        _mesh = &Assets::Create<Mesh>();
        Renderer().SetMesh(_mesh);
    }
    // Needed before the layout, since the atlas size is read from the material below, and
    // RebuildMesh can also be called directly.
    UpdateMaterial();
    const QuibTextInfo info = GetWrappedText();
    if (info.String.empty()) {
        _size = Vector2(0.0f);
        // Clears the quads of the previous text, which would otherwise stay visible.
        _mesh->SetData({});
        return;
    }

    const bool outline = IsOutlineActive();
    const bool shadow = IsShadowActive();
    // Each block holds one quad per glyph: shadow first, then eight outline copies, then the text
    // itself, so that it comes last in index order. Both effects on 5 glyphs make 10 * 5 = 50
    // quads, or 200 vertices and 300 indices.
    const int blocks = (outline ? 8 : 0) + (shadow ? 1 : 0);
    // The arrays are sized by this count and written without bounds checks, so the loop below must
    // not place more glyphs than it.
    const size_t total = size_t(info.TotalCount());
    const size_t quads = size_t(blocks + 1) * total;
    MeshData data;
    data.positions.assign(4 * quads, glm::vec3(0));
    data.colors.assign(4 * quads, glm::vec4(0));
    data.uvs.assign(4 * quads, glm::vec2(0));
    data.indices.assign(6 * quads, 0);

    const int step = LineStep(*font);
    const float ascent = ScaledAscent(*font);
    const float lines = float(info.String.size());
    float baseline = 0.0f;
    // Finds the first line's baseline; later lines step down from it. With step 30, ascent 20 and
    // 3 lines, Center gives 20, -10, -40, spanning 40 to -40. Top gives 60, 30, 0, so the text
    // stands on the origin, and Bottom starts at -20, so it hangs below.
    switch (_vertical) {
    case VerticalAlignment::Center:
        baseline = float(step) * (lines - 1.0f) * 0.5f - ascent * 0.5f;
        break;
    case VerticalAlignment::Top:
        baseline = float(step) * (lines - 1.0f);
        break;
    case VerticalAlignment::Bottom:
        baseline = -ascent;
        break;
    }

    // Half an atlas texel in uv units; it stays 0 when there is no texture to measure.
    glm::vec2 texel(0.0f);
    if (Material* material = Renderer().SharedMaterial().Get())
        if (Texture* atlas = material->GetTexture("mainTexture").Get(); atlas && atlas->Width() > 0)
            texel = {0.5f / float(atlas->Width()), 0.5f / float(atlas->Height())};
    const float s = _characterSize;
    // Writes quad q: p is the pen with any effect shift, o the line's alignment offset. Positions
    // are in font pixels until s scales them.
    const auto place = [&](const GlyphBox& g, glm::vec3 p, float o, Color c, size_t q) {
        const bool flipped = g.topLeft.x > g.bottomRight.x || g.topLeft.y > g.bottomRight.y;
        const glm::vec2 du(texel.x, 0.0f), dv(0.0f, texel.y);
        // Clockwise from the top left, with half a pixel added on every side: x 1..7 becomes
        // 0.5..7.5.
        const std::array<glm::vec3, 4> corners = {
            glm::vec3(s * (p.x + g.minX + o - 0.5f), s * (p.y + g.maxY + 0.5f), s * p.z),
            glm::vec3(s * (p.x + g.maxX + o + 0.5f), s * (p.y + g.maxY + 0.5f), s * p.z),
            glm::vec3(s * (p.x + g.maxX + o + 0.5f), s * (p.y + g.minY - 0.5f), s * p.z),
            glm::vec3(s * (p.x + g.minX + o - 0.5f), s * (p.y + g.minY - 0.5f), s * p.z)};
        const std::array<glm::vec2, 4> uvs = {flipped ? g.topLeft + texel : g.topLeft - texel, g.topRight + du - dv,
                                              flipped ? g.bottomRight - texel : g.bottomRight + texel,
                                              g.bottomLeft - du + dv};
        for (size_t k = 0; k < 4; ++k) {
            data.positions[4 * q + k] = corners[k];
            data.uvs[4 * q + k] = uvs[k];
            data.colors[4 * q + k] = glm::vec4(c.r, c.g, c.b, c.a);
        }
        // Two triangles share the diagonal from corner 0 to corner 2; quad 2 gets indices 8, 9,
        // 10, 8, 10, 11.
        const std::array<uint32_t, 6> triangle = {0, 1, 2, 0, 2, 3};
        for (size_t k = 0; k < 6; ++k)
            data.indices[6 * q + k] = uint32_t(4 * q) + triangle[k];
    };
    const float o = _outlineSize;
    const std::array<glm::vec2, 8> outlineShifts = {glm::vec2(o, 0),  glm::vec2(0, o),  glm::vec2(-o, 0),
                                                    glm::vec2(0, -o), glm::vec2(o, o),  glm::vec2(o, -o),
                                                    glm::vec2(-o, o), glm::vec2(-o, -o)};
    const float size = float(_fontSize);
    size_t glyphIndex = 0;
    for (size_t line = 0; line < info.String.size(); ++line) {
        const float width = info.Length[line];
        // Each line is aligned by its own width: 100 wide starts at -50 for Center, -100 for Right
        // and 0 for Left.
        const float offset = _horizontal == HorizontalAlignment::Center  ? -width * 0.5f
                             : _horizontal == HorizontalAlignment::Right ? -width
                                                                         : 0.0f;
        glm::vec3 pen(0.0f, baseline - float(step) * float(line), 0.0f);
        for (char32_t c : info.String[line]) {
            if (c != Blank) {
                const GlyphBox box = BoxOf(font->Glyph(c, _fontSize));
                // With 5 glyphs and both effects, glyph 2 has its shadow in quad 2, its outline in
                // quads 7, 12 up to 42, and its own face in quad 47. The shadow is shifted twice
                // as far in z as the outline, which keeps the layers apart.
                if (outline)
                    for (size_t k = 0; k < outlineShifts.size(); ++k)
                        place(box, pen + glm::vec3(outlineShifts[k], _effectsShiftZ), offset, _outlineColor,
                              (k + (shadow ? 1 : 0)) * total + glyphIndex);
                if (shadow)
                    place(box, pen + glm::vec3(_shadowOffset, 2.0f * _effectsShiftZ), offset, _shadowColor, glyphIndex);
                place(box, pen, offset, SolidColor(), size_t(blocks) * total + glyphIndex);
                // Counts only glyphs with quads; a blank just moves the pen.
                ++glyphIndex;
            }
            pen.x += font->Advance(c, size) + float(_spacingX);
        }
    }
    _size = {info.MaxLength(), ascent + float(step) * (lines - 1.0f)};
    _mesh->SetData(std::move(data));
}

void QuibText::OnDestroy() {
    // The mesh belongs to this text, and so does a nameless material; a named one stays, as other
    // texts may be using it.
    if (Mesh* mesh = _mesh.Get())
        Assets::Release(*mesh);
    if (MeshDrawer* renderer = _renderer.Get())
        if (Material* material = renderer->SharedMaterial().Get(); material && material->Name().empty())
            Assets::Release(*material);
}

} // namespace Quib
