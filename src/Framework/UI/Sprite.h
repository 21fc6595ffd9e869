#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Math/Vector.h"
#include "Engine/Rendering/Texture.h"

namespace ZorvTools::UI {

/// A part of a texture shown as one picture: its outer corners in texture coordinates, 0..1 with v = 0 at the bottom.
struct Sprite {
    Ref<Texture> texture;
    Vector2 uvMin{0.0f, 0.0f};
    Vector2 uvMax{1.0f, 1.0f};

    static void Describe(Fields<Sprite>& fields) {
        fields.Add("texture", &Sprite::texture);
        fields.Add("uvMin", &Sprite::uvMin);
        fields.Add("uvMax", &Sprite::uvMax);
    }
    friend bool operator==(const Sprite& a, const Sprite& b) {
        return a.texture == b.texture && a.uvMin == b.uvMin && a.uvMax == b.uvMax;
    }
};

} // namespace ZorvTools::UI
