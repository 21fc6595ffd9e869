#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Texture.h"

/// A flavour texture and the one drawn for it when the ball sits in its set.
struct InfinityIceCreamTextures {
    Ref<Texture> MainTexture;
    Ref<Texture> TextureForSet;

    static void Describe(Fields<InfinityIceCreamTextures>& fields) {
        fields.Add("_mainTexture", &InfinityIceCreamTextures::MainTexture);
        fields.Add("_textureForSet", &InfinityIceCreamTextures::TextureForSet);
    }
};
