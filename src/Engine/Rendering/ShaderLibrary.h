#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"
#include "Engine/Rendering/Material.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// What the shader runs on and how its output is lit.
enum class ShaderKind {
    Lit, ///< the key light with shadows, sky and ground ambient, gloss, rim and fog
    Unlit, ///< colour as given
    Interface, ///< 2D quads of the interface: texture times vertex colour, clipped to a rectangle
};

/// One of our shaders: its sources, its fixed state and the values a new material starts with.
struct ShaderInfo {
    std::string name;
    ShaderKind kind = ShaderKind::Lit;
    int queue = 2000;
    BlendMode blend = BlendMode::Opaque;
    bool depthWrite = true;
    CullMode cull = CullMode::Back;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    const char* vertexSource = nullptr;
    const char* fragmentSource = nullptr;
};

/// The shaders that materials can name: "Toy", "Toy Transparent", "Unlit", "Unlit Transparent", "Interface" and
/// "QuibText/Alpha" (glyph-atlas text in the scene, faded by its float "_AlphaColor").
class ShaderLibrary {
public:
    /// nullptr for a name that is not one of ours.
    static const ShaderInfo* Find(std::string_view name);
    static std::vector<std::string> Names();
    /// The depth-only program of the shadow pass.
    static const ShaderInfo& ShadowCaster();
    /// Writes a saved copy of a picture's depth back into it (the copy bound as "uSavedDepth").
    static const ShaderInfo& DepthRestore();
};
