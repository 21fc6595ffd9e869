/*
 * Answers two lookups for the endless ice cream: the set texture that goes with a flavour, and the
 * flavour pairs the player can be offered. The second gathers the main textures of the available
 * ice cream goods and keeps the pairs that IsMatched finds wholly among them.
 */
#include "MiniGames/InfinityIceCream/InfinityIceCreamAssets.h"

#include "Data/Catalogue/IItemsCatalogue.h"

#include <algorithm>

bool InfinityIceCreamColors::IsMatched(const std::vector<Ref<Texture>>& textures) const {
    // Each flavour is looked up on its own, so a pair naming one texture twice matches as soon as
    // that texture is present.
    auto has = [&](const Ref<Texture>& texture) { return std::ranges::find(textures, texture) != textures.end(); };
    return has(_scoop1) && has(_scoop2);
}

void InfinityIceCreamAssets::Describe(Fields<InfinityIceCreamAssets>& fields) {
    fields.Add("_textures", &InfinityIceCreamAssets::_textures);
    fields.Add("_colors", &InfinityIceCreamAssets::_colors);
}

Ref<Texture> InfinityIceCreamAssets::GetTextureForSet(const Ref<Texture>& main) const {
    auto found = std::ranges::find(_textures, main, &InfinityIceCreamTextures::MainTexture);
    return found == _textures.end() ? Ref<Texture>() : found->TextureForSet;
}

std::vector<InfinityIceCreamColors> InfinityIceCreamAssets::GetAvailableColors() const {
    const IItemsCatalogue& catalogue = IItemsCatalogue::Current();
    // Goods without a main texture are left out, so the list holds no empty reference that an
    // unset flavour could match.
    std::vector<Ref<Texture>> owned;
    for (const CatalogueGood& good : catalogue.GetItems(ItemCategory::IceCream))
        if (catalogue.IsAvailable(good))
            if (Ref<Texture> texture = catalogue.GetMainTexture(good))
                owned.push_back(texture);
    std::vector<InfinityIceCreamColors> available;
    // With A and B owned, the pair (A, B) is kept and (A, C) is dropped; a pair listed twice is
    // returned twice.
    for (const InfinityIceCreamColors& colors : _colors)
        if (colors.IsValid() && colors.IsMatched(owned))
            available.push_back(colors);
    return available;
}
