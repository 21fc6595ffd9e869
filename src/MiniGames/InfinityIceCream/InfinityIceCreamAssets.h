#pragma once

#include "MiniGames/InfinityIceCream/InfinityIceCreamColors.h"
#include "MiniGames/InfinityIceCream/InfinityIceCreamTextures.h"

#include <vector>

/// The endless ice cream's flavour pairs and set textures, held by the item catalogue.
class InfinityIceCreamAssets {
public:
    static void Describe(Fields<InfinityIceCreamAssets>& fields);

    InfinityIceCreamAssets() = default;
    InfinityIceCreamAssets(std::vector<InfinityIceCreamTextures> textures, std::vector<InfinityIceCreamColors> colors)
        : _textures(std::move(textures)), _colors(std::move(colors)) {}

    const std::vector<InfinityIceCreamColors>& Colors() const { return _colors; }
    /// The set texture of the first record of that main texture; empty when there is none.
    Ref<Texture> GetTextureForSet(const Ref<Texture>& main) const;
    /// In list order, the valid pairs of flavours the player owns: both textures are main textures of available
    /// goods of the catalogue's ice cream category.
    std::vector<InfinityIceCreamColors> GetAvailableColors() const;

private:
    std::vector<InfinityIceCreamTextures> _textures;
    std::vector<InfinityIceCreamColors> _colors;
};
