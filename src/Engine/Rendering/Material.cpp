/*
 * Holds a material's shader, named values and fixed state, and compares materials by look. Loading
 * first puts what the file gave in separate fields, then lays it over the shader's defaults.
 * Setters that alter the look raise a version number, and the look hash is cached against that
 * number. Comparison tries the hash first and then checks the values themselves, so a chance match
 * of hashes cannot make two materials alike.
 */
#include "Engine/Rendering/Material.h"

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/ShaderLibrary.h"

#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

REGISTER_ASSET(Material, Asset);

REGISTER_ENUM(BlendMode, {"Opaque", 0}, {"Alpha", 1}, {"Premultiplied", 2}, {"Additive", 3});
REGISTER_ENUM(CullMode, {"Back", 0}, {"Front", 1}, {"Off", 2});
REGISTER_ENUM(CompareFunction, {"Never", 0}, {"Less", 1}, {"Equal", 2}, {"LessEqual", 3}, {"Greater", 4},
              {"NotEqual", 5}, {"GreaterEqual", 6}, {"Always", 7});
REGISTER_ENUM(StencilOperation, {"Keep", 0}, {"Zero", 1}, {"Replace", 2}, {"IncrementClamp", 3}, {"DecrementClamp", 4},
              {"Invert", 5}, {"IncrementWrap", 6}, {"DecrementWrap", 7});

namespace {

// Multiplying after each xor makes the order of values count, so callers must feed them in a fixed
// order.
uint64_t Mix(uint64_t hash, uint64_t value) {
    return (hash ^ value) * 0x100000001B3ull;
}

uint64_t MixText(uint64_t hash, std::string_view text) {
    for (unsigned char c : text)
        hash = Mix(hash, c);
    // The closing byte marks where a text ends, so "ab" then "c" does not feed the same bytes as
    // "a" then "bc".
    return Mix(hash, 0xFF);
}

uint64_t MixFloat(uint64_t hash, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return Mix(hash, bits);
}

} // namespace

void StencilState::Describe(Fields<StencilState>& fields) {
    fields.Add("enabled", &StencilState::enabled);
    fields.Add("reference", &StencilState::reference);
    fields.Add("readMask", &StencilState::readMask);
    fields.Add("writeMask", &StencilState::writeMask);
    fields.Add("compare", &StencilState::compare);
    fields.Add("pass", &StencilState::pass);
    fields.Add("fail", &StencilState::fail);
    fields.Add("depthFail", &StencilState::depthFail);
}

void Material::Describe(Fields<Material>& fields) {
    fields.Add("_shader", &Material::_shader);
    // Floats, colours, queue, blend, cull and depth write go to the given fields, not the live
    // ones, so that OnLoaded can tell what the file set from what it left out.
    fields.Add("_floats", &Material::_givenFloats);
    fields.Add("_colors", &Material::_givenColors);
    fields.Add("_vectors", &Material::_vectors);
    fields.Add("_textures", &Material::_textures);
    fields.Add("_keywords", &Material::_keywords);
    fields.Add("_renderQueue", &Material::_givenQueue);
    fields.Add("_blend", &Material::_givenBlend);
    fields.Add("_cull", &Material::_givenCull);
    fields.Add("_depthWrite", &Material::_givenDepthWrite);
    fields.Add("_depthTest", &Material::_depthTest);
    fields.Add("_stencil", &Material::_stencil);
    fields.Add("_colorMask", &Material::_colorMask);
}

Material::Material() : Material("Toy") {}

Material::Material(std::string shader, std::string name) {
    // The name comes first because the error SetShader throws includes it.
    SetName(std::move(name));
    SetShader(std::move(shader));
    if (const ShaderInfo* info = ShaderLibrary::Find(_shader)) {
        _floats = info->floats;
        _colors = info->colors;
    }
}

void Material::OnLoaded() {
    // Has to run before the rest: it throws for an unknown shader, which makes the lookup below
    // sure to succeed, and it puts the shader's fixed state in place.
    SetShader(_shader);
    const ShaderInfo& info = *ShaderLibrary::Find(_shader);
    _floats = info.floats;
    // Given values win over defaults: with a default gloss of 0.5 and 0.9 in the file, the result
    // is 0.9.
    for (const auto& [name, value] : _givenFloats)
        _floats[name] = value;
    _colors = info.colors;
    for (const auto& [name, value] : _givenColors)
        _colors[name] = value;
    // The fallback is the state SetShader has just stored, so anything the file left out stays the
    // shader's own.
    _queue = _givenQueue.value_or(_queue);
    _blend = _givenBlend.value_or(_blend);
    _cull = _givenCull.value_or(_cull);
    _depthWrite = _givenDepthWrite.value_or(_depthWrite);
    Changed();
}

std::unique_ptr<Material> Material::Copy() const {
    // The constructor fills in the shader's defaults, which the lines below replace with this
    // material's current values. The personal owner is not carried over, and the copy counts its
    // own versions.
    auto copy = std::make_unique<Material>(_shader, Name());
    copy->_floats = _floats;
    copy->_colors = _colors;
    copy->_vectors = _vectors;
    copy->_textures = _textures;
    copy->_keywords = _keywords;
    copy->_queue = _queue;
    copy->_blend = _blend;
    copy->_cull = _cull;
    copy->_depthWrite = _depthWrite;
    copy->_depthTest = _depthTest;
    copy->_stencil = _stencil;
    copy->_colorMask = _colorMask;
    return copy;
}

void Material::SetShader(std::string shader) {
    const ShaderInfo* info = ShaderLibrary::Find(shader);
    // Checked before anything is assigned, so a failed call leaves the material as it was.
    if (!info)
        throw std::invalid_argument(fmt::format("material '{}': there is no shader named '{}' (there are: {})", Name(),
                                                shader, fmt::join(ShaderLibrary::Names(), ", ")));
    _shader = std::move(shader);
    // Overwrites queue, blend, depth write and cull even if they were set by hand, so change those
    // after the shader. Depth test, stencil and colour mask are kept, and the new shader's default
    // floats and colours are not added here.
    _queue = info->queue;
    _blend = info->blend;
    _depthWrite = info->depthWrite;
    _cull = info->cull;
    Changed();
}

void Material::SetFloat(const std::string& name, float value) {
    _floats[name] = value;
    Changed();
}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto found = _floats.find(name);
    return found == _floats.end() ? fallback : found->second;
}

void Material::SetColor(const std::string& name, Color color) {
    _colors[name] = color;
    Changed();
}

Color Material::GetColor(const std::string& name, Color fallback) const {
    auto found = _colors.find(name);
    return found == _colors.end() ? fallback : found->second;
}

void Material::SetVector(const std::string& name, Vector4 value) {
    _vectors[name] = value;
    Changed();
}

Vector4 Material::GetVector(const std::string& name, Vector4 fallback) const {
    auto found = _vectors.find(name);
    return found == _vectors.end() ? fallback : found->second;
}

void Material::SetTexture(const std::string& name, Ref<Texture> texture) {
    _textures[name] = texture;
    Changed();
}

Ref<Texture> Material::GetTexture(const std::string& name) const {
    auto found = _textures.find(name);
    return found == _textures.end() ? Ref<Texture>() : found->second;
}

bool Material::HasProperty(const std::string& name) const {
    return _floats.contains(name) || _colors.contains(name) || _vectors.contains(name) || _textures.contains(name);
}

void Material::EnableKeyword(const std::string& keyword) {
    // Enabling a keyword twice changes nothing, so the version stays and the cached hash remains
    // valid.
    if (_keywords.insert(keyword).second)
        Changed();
}

void Material::DisableKeyword(const std::string& keyword) {
    if (_keywords.erase(keyword) > 0)
        Changed();
}

void Material::SetRenderQueue(int queue) {
    _queue = queue;
    Changed();
}

void Material::SetBlend(BlendMode blend) {
    _blend = blend;
    Changed();
}

void Material::SetCull(CullMode cull) {
    _cull = cull;
    Changed();
}

void Material::SetDepthWrite(bool write) {
    _depthWrite = write;
    Changed();
}

void Material::SetColorMask(int mask) {
    // Higher bits are dropped: 31 becomes 15, and 16 becomes 0, which writes no colour.
    _colorMask = mask & AllColorChannels;
    Changed();
}

void Material::SetDepthTest(CompareFunction test) {
    _depthTest = test;
    Changed();
}

void Material::SetStencil(const StencilState& stencil) {
    _stencil = stencil;
    Changed();
}

bool Material::HidesWhatIsBehind() const {
    // Culling front faces would skip the surface's outside. Any keyword counts against it, since
    // this code cannot tell which ones cut pixels away.
    return !IsTransparent() && _blend == BlendMode::Opaque && _depthWrite && _colorMask == AllColorChannels &&
           _cull != CullMode::Front && !_stencil.enabled && _keywords.empty();
}

bool Material::IsHiddenByNearer() const {
    return _depthTest == CompareFunction::Less || _depthTest == CompareFunction::LessEqual ||
           _depthTest == CompareFunction::Equal;
}

bool Material::LooksLike(const Material& other) const {
    if (this == &other)
        return true;
    if (LookHash() != other.LookHash())
        return false;
    if (_textures.size() != other._textures.size())
        return false;
    // Both maps are sorted by name and have equal sizes, so they can be walked in step without
    // running past the end. Textures match only if they are the same object.
    for (auto mine = _textures.begin(), theirs = other._textures.begin(); mine != _textures.end(); ++mine, ++theirs)
        if (mine->first != theirs->first || mine->second.Get() != theirs->second.Get())
            return false;
    return _shader == other._shader && _floats == other._floats && _colors == other._colors &&
           _vectors == other._vectors && _keywords == other._keywords && _queue == other._queue &&
           _blend == other._blend && _cull == other._cull && _depthWrite == other._depthWrite &&
           _depthTest == other._depthTest && _stencil == other._stencil && _colorMask == other._colorMask;
}

uint64_t Material::LookHash() const {
    // The version starts at 1 and the hashed version at 0, so the first call always computes. Code
    // that alters the look without calling Changed would get the old hash back.
    if (_hashVersion == _version)
        return _hash;
    uint64_t hash = MixText(0xCBF29CE484222325ull, _shader);
    for (const auto& [name, value] : _floats)
        hash = MixFloat(MixText(hash, name), value);
    for (const auto& [name, value] : _colors) {
        hash = MixText(hash, name);
        for (float channel : {value.r, value.g, value.b, value.a})
            hash = MixFloat(hash, channel);
    }
    for (const auto& [name, value] : _vectors)
        for (int i = 0; i < 4; ++i)
            hash = MixFloat(i == 0 ? MixText(hash, name) : hash, value[i]);
    // An empty texture slot still adds its name, with 0 in place of an id.
    for (const auto& [name, texture] : _textures)
        hash = Mix(MixText(hash, name), texture ? texture->InstanceId() : 0);
    for (const auto& keyword : _keywords)
        hash = MixText(hash, keyword);
    hash = Mix(hash, uint64_t(_queue));
    // Each value has its own bits: Premultiplied (2), Off (2) and depth write on give 512 + 32 + 1
    // = 545.
    hash = Mix(hash, uint64_t(_blend) << 8 | uint64_t(_cull) << 4 | uint64_t(_depthWrite));
    hash = Mix(hash, uint64_t(_depthTest));
    // A reference of 0..255 fills bits 1 to 8, so the comparison starts at bit 9. The masks and
    // operations are not hashed; materials differing only there share a hash and are told apart by
    // LooksLike.
    hash = Mix(hash, uint64_t(_stencil.enabled) | uint64_t(_stencil.reference) << 1 | uint64_t(_stencil.compare) << 9);
    hash = Mix(hash, uint64_t(_colorMask));
    _hash = hash;
    _hashVersion = _version;
    return hash;
}
