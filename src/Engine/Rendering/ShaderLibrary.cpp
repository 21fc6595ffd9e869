/*
 * Holds the GLSL sources of the renderer's built-in shaders and pairs each with its drawing state
 * and default material values. The table of named shaders is built on the first request and never
 * changes afterwards, so the pointers and references handed out stay good until the program's
 * statics are destroyed. Shaders that a material may name are looked up by string, while the two
 * that write only depth have functions of their own and never appear in the lookup or the name
 * list. The sources have no #version line and test switches such as ALPHA_CUTOUT with #ifdef, so
 * the version and the chosen defines must be put in front of them before compiling.
 */
#include "Engine/Rendering/ShaderLibrary.h"

namespace {

// Every mesh shader takes the same attributes: the vertex's own, then the instance's model matrix in four columns.
const char* const MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;

uniform mat4 uViewProjection;

out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;

void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Soft, glossy toys: a warm wrapped key light with filtered shadows, sky and ground ambient, a tight highlight and a
// faint rim. With SF_COLOR_LERP the surface blends toward lerpColor by _LerpValue, which makes a good pulse. With
// LIQUID_FILL the surface is a liquid in a vessel: tinted by _MainColor, cut off above _FillAmount of fillHeight world
// units over the world height of _BottomPos, and striped with soft swirl bands that _MainTex's x offset turns. Content
// colours are in gamma space; the light is summed in linear space and written back in gamma.
const char* const ToyFragment = R"(
precision highp float;
precision highp sampler2DShadow;

in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
out vec4 outColor;

uniform vec4 m_color;
uniform sampler2D m_mainTexture;
uniform float m_gloss;
uniform float m_glossStrength;
uniform float m_rim;
uniform float m_wrap;
uniform vec4 m_emission;
uniform vec4 m_lerpColor;
uniform float m__LerpValue;
#ifdef LIQUID_FILL
uniform vec4 m__MainColor;
uniform vec4 m__BottomPos;
uniform vec4 m__MainTex;
uniform float m__FillAmount;
uniform float m_fillHeight;
#endif
uniform float uOpaque;
uniform vec4 uTint; // the interface's fading, multiplied into the output

uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform float uOrthographic;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform mat4 uShadowMatrix;
uniform sampler2DShadow uShadowMap;
uniform vec4 uShadow; // strength (0 for none), texel size, softness in texels, normal offset in world units
uniform float uShadowBias;
uniform vec4 uFog; // on, start, end
uniform vec3 uFogColor;

vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec3 ToGamma(vec3 c) { return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2)); }
// Bright sums roll off softly instead of clipping flat: unchanged up to 0.8, approaching 1.
vec3 Shoulder(vec3 c) { return mix(c, 0.8 + 0.2 * (1.0 - exp(-(c - 0.8) / 0.2)), step(0.8, c)); }

const vec2 Taps[12] = vec2[12](
    vec2(-0.326, -0.406), vec2(-0.840, -0.074), vec2(-0.696, 0.457), vec2(-0.203, 0.621),
    vec2(0.962, -0.195), vec2(0.473, -0.480), vec2(0.519, 0.767), vec2(0.185, -0.893),
    vec2(0.507, 0.064), vec2(0.896, 0.412), vec2(-0.322, -0.933), vec2(-0.792, -0.598));

float Lightness(vec3 normal) {
    if (uShadow.x <= 0.0)
        return 1.0;
    vec4 projected = uShadowMatrix * vec4(vWorld + normal * uShadow.w, 1.0);
    vec3 p = projected.xyz / projected.w;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0)
        return 1.0;
    float reference = p.z - uShadowBias;
    float radius = uShadow.y * uShadow.z;
    float sum = 0.0;
    for (int i = 0; i < 12; ++i)
        sum += texture(uShadowMap, vec3(p.xy + Taps[i] * radius, reference));
    return mix(1.0, sum / 12.0, uShadow.x);
}

void main() {
    vec4 base = vColor * texture(m_mainTexture, vUv) * m_color;
#ifdef ALPHA_CUTOUT
    if (base.a < 0.5)
        discard;
#endif
#ifdef SF_COLOR_LERP
    base.rgb = mix(base.rgb, m_lerpColor.rgb, clamp(m__LerpValue, 0.0, 1.0));
#endif
#ifdef LIQUID_FILL
    if (vWorld.y > m__BottomPos.y + clamp(m__FillAmount, 0.0, 1.0) * m_fillHeight)
        discard;
    base *= m__MainColor;
    base.rgb *= 0.92 + 0.08 * sin((vUv.x + m__MainTex.x) * 18.85);
#endif
    vec3 albedo = ToLinear(base.rgb);
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing)
        n = -n;
    vec3 l = -uLightDirection;
    vec3 v = uOrthographic > 0.5 ? -uCameraForward : normalize(uCameraPosition - vWorld);
    float facing = dot(n, l);
    float diffuse = clamp((facing + m_wrap) / (1.0 + m_wrap), 0.0, 1.0);
    float lit = Lightness(n);
    vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    vec3 h = normalize(l + v);
    float power = exp2(mix(3.0, 9.0, clamp(m_gloss, 0.0, 1.0)));
    float highlight = pow(max(dot(n, h), 0.0), power) * m_glossStrength * (power + 8.0) / 64.0;
    float edge = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 3.0);
    vec3 color = albedo * (ambient + uLightColor * diffuse * lit + edge * m_rim * uSkyColor);
    color += uLightColor * highlight * lit * smoothstep(0.0, 0.2, facing);
    color += ToLinear(m_emission.rgb) * m_emission.a;
    if (uFog.x > 0.5) {
        float distance = length(uCameraPosition - vWorld);
        float amount = clamp((distance - uFog.y) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0);
        color = mix(color, ToLinear(uFogColor), amount);
    }
    outColor = vec4(ToGamma(Shoulder(color)), mix(base.a, 1.0, uOpaque)) * uTint;
}
)";

// The tint is multiplied in after the cutout test, so fading never changes which pixels are
// dropped: with uOpaque at 0, an alpha of 0.6 under a tint alpha of 0.5 passes the test and is
// written as 0.3. No light, shadow or fog enters, and colours stay in gamma space throughout.
const char* const UnlitFragment = R"(
precision highp float;

in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
out vec4 outColor;

uniform vec4 m_color;
uniform sampler2D m_mainTexture;
uniform float uOpaque;
uniform vec4 uTint; // the interface's fading, multiplied into the output

void main() {
    vec4 color = vColor * texture(m_mainTexture, vUv) * m_color;
    color.a = mix(color.a, 1.0, uOpaque);
#ifdef ALPHA_CUTOUT
    if (color.a < 0.5)
        discard;
#endif
    outColor = color * uTint;
}
)";

// vPlace carries the position before the matrix, so the fragment stage compares it with the clip
// rectangle in the quads' own space, whatever the matrix does. The rectangle is interpolated like
// any other output, so all the vertices of a quad must carry the same one. Location 8 keeps clear
// of 4 to 7, which the mesh shaders use for the model matrix.
const char* const InterfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 8) in vec4 aClip;

uniform mat4 uViewProjection;

out vec2 vPlace;
out vec4 vColor;
out vec2 vUv;
out vec4 vClip;

void main() {
    vPlace = aPosition.xy;
    vColor = aColor;
    vUv = aUv;
    vClip = aClip;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The clip is x, y, width, height, and a negative width turns it off. Its near edges are inside
// and its far edges outside, so two rectangles that touch never both keep a pixel: (10, 20, 100,
// 50) keeps x from 10 up to but not including 110, and y from 20 up to 70. A width of zero hides
// everything.
const char* const InterfaceFragment = R"(
precision highp float;

in vec2 vPlace;
in vec4 vColor;
in vec2 vUv;
in vec4 vClip;
out vec4 outColor;

uniform sampler2D m_mainTexture;

void main() {
    if (vClip.z >= 0.0 && (vPlace.x < vClip.x || vPlace.y < vClip.y || vPlace.x >= vClip.x + vClip.z ||
                           vPlace.y >= vClip.y + vClip.w))
        discard;
    outColor = texture(m_mainTexture, vUv) * vColor;
}
)";

// Text from a glyph atlas: the atlas's coverage tinted by the vertex colour, faded as a whole by one value.
const char* const AtlasTextFragment = R"(
precision highp float;

in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
out vec4 outColor;

uniform sampler2D m_mainTexture;
uniform float m__AlphaColor;

void main() {
    vec4 color = vColor * texture(m_mainTexture, vUv);
    color.a *= m__AlphaColor;
    outColor = color;
}
)";

// Reads position and model matrix from the same locations as MeshVertex, so the same vertex and
// instance layout serves both. A change to the locations there must be made here too.
const char* const ShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;

uniform mat4 uViewProjection;

void main() {
    gl_Position = uViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// The body is empty because the depth comes from the rasterised position and no colour is wanted.
// Nothing is sampled or discarded, so a mesh casts the shadow of its whole geometry.
const char* const ShadowFragment = R"(
precision mediump float;

void main() {}
)";

// One triangle over the whole viewport that writes a saved copy of the picture's depth back, pixel for pixel.
const char* const DepthRestoreVertex = R"(
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4) - 1.0, float((gl_VertexID & 2) * 2) - 1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// gl_FragCoord counts from the framebuffer's corner, not the viewport's, so the saved texture must
// be laid out the same way: the pixel centred at (100.5, 40.5) truncates to texel (100, 40).
// texelFetch avoids filtering, which would blend depths across edges. OpenGL writes depth only
// while the depth test is enabled, so the test must be on and let every fragment pass for the copy
// to replace what is there.
const char* const DepthRestoreFragment = R"(
precision highp float;

uniform highp sampler2D uSavedDepth;

void main() {
    gl_FragDepth = texelFetch(uSavedDepth, ivec2(gl_FragCoord.xy), 0).r;
}
)";

// Each key is the name of a uniform in ToyFragment without its m_ prefix, so "_LerpValue" feeds
// m__LerpValue; the two must be renamed together. With wrap at 0.3 the diffuse light reaches zero
// only where the cosine to the light is -0.3, and a surface edge-on to it still gets 0.3 / 1.3,
// about 0.23.
const std::map<std::string, float> ToyFloats = {{"_LerpValue", 0.0f}, {"_FillAmount", 1.0f},   {"fillHeight", 1.0f},
                                                {"gloss", 0.55f},     {"glossStrength", 0.6f}, {"rim", 0.25f},
                                                {"wrap", 0.3f}};
// color and _MainColor are multipliers, so white leaves the texture and vertex colours as they
// are. The shader scales emission by its own alpha, so an emission with zero alpha adds no glow
// whatever its red, green and blue.
const std::map<std::string, Color> ToyColors = {
    {"color", Color::White}, {"emission", Color::Clear}, {"lerpColor", Color::White}, {"_MainColor", Color::White}};
const std::map<std::string, Color> PlainColors = {{"color", Color::White}};

// Entries are filled by position, so their values must follow the order of ShaderInfo's members.
// The order of the pushes is also the order in which Names lists them.
std::vector<ShaderInfo> MakeShaders() {
    std::vector<ShaderInfo> shaders;
    // Toy and Toy Transparent share both sources and all defaults and differ only in drawing
    // state, so an edit to ToyFragment changes both.
    shaders.push_back({"Toy", ShaderKind::Lit, 2000, BlendMode::Opaque, true, CullMode::Back, ToyFloats, ToyColors,
                       MeshVertex, ToyFragment});
    shaders.push_back({"Toy Transparent", ShaderKind::Lit, 3000, BlendMode::Alpha, false, CullMode::Back, ToyFloats,
                       ToyColors, MeshVertex, ToyFragment});
    // The float map is empty because UnlitFragment takes no float from the material, only its
    // colour and texture.
    shaders.push_back({"Unlit",
                       ShaderKind::Unlit,
                       2000,
                       BlendMode::Opaque,
                       true,
                       CullMode::Back,
                       {},
                       PlainColors,
                       MeshVertex,
                       UnlitFragment});
    // Culling is off here, unlike in Toy Transparent, so a flat card shows from both sides.
    shaders.push_back({"Unlit Transparent",
                       ShaderKind::Unlit,
                       3000,
                       BlendMode::Alpha,
                       false,
                       CullMode::Off,
                       {},
                       PlainColors,
                       MeshVertex,
                       UnlitFragment});
    // Needs vertices with a clip rectangle at location 8. An attribute left disabled reads as (0,
    // 0, 0, 1) by OpenGL's default, which is a clip of zero width, and every pixel would be
    // discarded.
    shaders.push_back({"Interface",
                       ShaderKind::Interface,
                       3000,
                       BlendMode::Alpha,
                       false,
                       CullMode::Off,
                       {},
                       PlainColors,
                       InterfaceVertex,
                       InterfaceFragment});
    // _AlphaColor starts at 1 so that text shows at its vertex alpha until a material lowers it:
    // at 0.5, a vertex alpha of 0.8 over full coverage comes out as 0.4. The vertex stage is the
    // meshes' own, so text needs an instance matrix as they do.
    shaders.push_back({"QuibText/Alpha",
                       ShaderKind::Unlit,
                       3000,
                       BlendMode::Alpha,
                       false,
                       CullMode::Off,
                       {{"_AlphaColor", 1.0f}},
                       PlainColors,
                       MeshVertex,
                       AtlasTextFragment});
    return shaders;
}

// The table is built on the first call, which must come after the default maps above have been
// initialised, so not from another file's static initialiser. It is const because Find hands out
// pointers into it, and adding an entry later could move the elements.
const std::vector<ShaderInfo>& Shaders() {
    static const std::vector<ShaderInfo> shaders = MakeShaders();
    return shaders;
}

} // namespace

// Compares the whole name, case included, so "toy" does not find "Toy". A linear scan is enough
// for so short a table; were a name entered twice, the first entry would win.
const ShaderInfo* ShaderLibrary::Find(std::string_view name) {
    for (const ShaderInfo& shader : Shaders())
        if (shader.name == name)
            return &shader;
    // An unknown name is an ordinary result, not an error, so callers must check for nullptr.
    return nullptr;
}

// Returns copies that the caller owns, each of which Find accepts.
std::vector<std::string> ShaderLibrary::Names() {
    std::vector<std::string> names;
    for (const ShaderInfo& shader : Shaders())
        names.push_back(shader.name);
    return names;
}

// Kept apart from the table so that no material can pick it by name. The same object is returned
// on every call, so its address can serve as an identity.
const ShaderInfo& ShaderLibrary::ShadowCaster() {
    // With culling off both sides of a face write depth, so an open or one-sided mesh casts a
    // shadow whichever way it faces the light.
    static const ShaderInfo caster{
        "Shadow Caster", ShaderKind::Unlit, 2000, BlendMode::Opaque, true, CullMode::Off, {}, {},
        ShadowVertex,    ShadowFragment};
    return caster;
}

// Drawn as three vertices with no attributes, since the vertex stage works out the corners from
// gl_VertexID: 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), which cover the whole viewport. A
// scissor can limit the area restored.
const ShaderInfo& ShaderLibrary::DepthRestore() {
    static const ShaderInfo restore{
        "Depth Restore",    ShaderKind::Unlit,   2000, BlendMode::Opaque, true, CullMode::Off, {}, {},
        DepthRestoreVertex, DepthRestoreFragment};
    return restore;
}
