#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"
#include "Engine/Rendering/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

/// How a drawn colour meets what is already there.
enum class BlendMode { Opaque, Alpha, Premultiplied, Additive };
/// Which faces are skipped: those facing away from the camera, those facing it, or none.
enum class CullMode { Back, Front, Off };
/// A comparison of a new value against a stored one, for depth and stencil tests.
enum class CompareFunction { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
/// What a stencil test does to the stored value.
enum class StencilOperation {
    Keep,
    Zero,
    Replace,
    IncrementClamp,
    DecrementClamp,
    Invert,
    IncrementWrap,
    DecrementWrap
};

/// The stencil test and writes of a material; off by default.
struct StencilState {
    bool enabled = false;
    int reference = 0; ///< 0..255
    int readMask = 255;
    int writeMask = 255;
    CompareFunction compare = CompareFunction::Always;
    StencilOperation pass = StencilOperation::Keep;
    StencilOperation fail = StencilOperation::Keep;
    StencilOperation depthFail = StencilOperation::Keep;

    static void Describe(Fields<StencilState>& fields);
    bool operator==(const StencilState&) const = default;
};

/// How something is drawn: a named shader with named values, keywords and fixed state. Colours are in gamma space,
/// as content writes them. Renderers share a material or hold their own copy of one.
///
/// Shared materials are settings assets, content/materials/*.asset.json:
///     { "asset": "Material", "_shader": "Toy Transparent", "_colors": { "color": "#9FE3C8CC" },
///       "_floats": { "gloss": 0.9 }, "_keywords": ["ALPHA_CUTOUT"], "_textures": { "mainTexture": "Dots" } }
/// with "_vectors", "_renderQueue", "_blend", "_cull", "_depthWrite", "_depthTest" and "_stencil" besides. The shader
/// is "Toy" when left out, and every value and state that the file leaves out is the shader's own.
class Material : public Asset {
public:
    /// Queues from this one up are drawn after every opaque one, back to front.
    static constexpr int TransparentQueue = 2500;

    static void Describe(Fields<Material>& fields);

    /// A "Toy" material with the shader's defaults.
    Material();
    /// Starts from the shader's defaults; throws std::invalid_argument for a shader that does not exist.
    explicit Material(std::string shader, std::string name = {});

    /// A new material with the same shader, values, keywords and state (textures are shared).
    std::unique_ptr<Material> Copy() const;

    const std::string& Shader() const { return _shader; }
    /// Changes the shader and takes its fixed state; values already set stay.
    void SetShader(std::string shader);

    void SetFloat(const std::string& name, float value);
    /// The value, or fallback when it was never set.
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    void SetColor(const std::string& name, Color color);
    Color GetColor(const std::string& name, Color fallback = Color::White) const;
    void SetVector(const std::string& name, Vector4 value);
    Vector4 GetVector(const std::string& name, Vector4 fallback = Vector4(0.0f)) const;
    void SetTexture(const std::string& name, Ref<Texture> texture);
    Ref<Texture> GetTexture(const std::string& name) const;
    bool HasProperty(const std::string& name) const;

    /// The main colour and texture, which every shader of ours multiplies in.
    Color MainColor() const { return GetColor("color"); }
    void SetMainColor(Color color) { SetColor("color", color); }
    Ref<Texture> MainTexture() const { return GetTexture("mainTexture"); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture("mainTexture", texture); }

    /// Keywords switch optional parts of a shader on; names are upper case by habit.
    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.contains(keyword); }
    const std::set<std::string>& Keywords() const { return _keywords; }

    /// Lower queues draw first; TransparentQueue and above draw back to front after the opaque ones.
    int RenderQueue() const { return _queue; }
    void SetRenderQueue(int queue);
    bool IsTransparent() const { return _queue >= TransparentQueue; }
    /// Whether it paints every pixel of a surface's outside opaque and writes its depth, with no keyword that
    /// might cut pixels away, so that nothing behind the surface shows.
    bool HidesWhatIsBehind() const;
    /// Whether what it draws is kept out where the depth already holds something nearer.
    bool IsHiddenByNearer() const;
    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode blend);
    CullMode Cull() const { return _cull; }
    void SetCull(CullMode cull);
    bool DepthWrite() const { return _depthWrite; }
    void SetDepthWrite(bool write);
    CompareFunction DepthTest() const { return _depthTest; }
    void SetDepthTest(CompareFunction test);
    const StencilState& Stencil() const { return _stencil; }
    void SetStencil(const StencilState& stencil);
    /// The colour channels written, as bits: red 8, green 4, blue 2, alpha 1; 0 writes only depth and stencil.
    int ColorMask() const { return _colorMask; }
    /// Keeps the bits 0..15.
    void SetColorMask(int mask);

    const std::map<std::string, float>& Floats() const { return _floats; }
    const std::map<std::string, Color>& Colors() const { return _colors; }
    const std::map<std::string, Vector4>& Vectors() const { return _vectors; }
    const std::map<std::string, Ref<Texture>>& Textures() const { return _textures; }

    /// True when both draw alike: same shader, values, keywords and state, and the very same textures. Renderers
    /// with equal meshes and materials that look alike are drawn together.
    bool LooksLike(const Material& other) const;
    /// Equal for materials that look alike; cheap to compare first.
    uint64_t LookHash() const;
    /// Grows with every change.
    uint64_t Version() const { return _version; }
    /// The drawable that owns this material as its own copy; empty for a shared one.
    ObjectHandle PersonalOwner() const { return _personalOwner; }
    void SetPersonalOwner(ObjectHandle owner) { _personalOwner = owner; }

protected:
    void OnLoaded() override;

private:
    static constexpr int AllColorChannels = 15;

    void Changed() { ++_version; }

    std::string _shader;
    std::map<std::string, float> _floats;
    std::map<std::string, Color> _colors;
    std::map<std::string, Vector4> _vectors;
    std::map<std::string, Ref<Texture>> _textures;
    std::set<std::string> _keywords;
    int _queue = 2000;
    BlendMode _blend = BlendMode::Opaque;
    CullMode _cull = CullMode::Back;
    bool _depthWrite = true;
    CompareFunction _depthTest = CompareFunction::LessEqual;
    StencilState _stencil;
    int _colorMask = AllColorChannels;
    uint64_t _version = 1;
    ObjectHandle _personalOwner;
    mutable uint64_t _hashVersion = 0;
    mutable uint64_t _hash = 0;

    // What a material file gave, under which loading puts the shader's own values and state.
    std::map<std::string, float> _givenFloats;
    std::map<std::string, Color> _givenColors;
    std::optional<int> _givenQueue;
    std::optional<BlendMode> _givenBlend;
    std::optional<CullMode> _givenCull;
    std::optional<bool> _givenDepthWrite;
};
