/*
 * Keeps one adjusted copy for each base material. A request looks the base up by pointer; on a
 * miss it copies the base, lets the subclass's ConfigureMaterial adjust the copy once, and stores
 * the pair.
 */
#include "Items/Utilities/MaterialVariantsCacheBase.h"

#include "Engine/Rendering/Material.h"

#include <algorithm>

MaterialVariantsCacheBase::~MaterialVariantsCacheBase() = default;

Material* MaterialVariantsCacheBase::GetMaterial(Ref<Material> baseMaterial) {
    Material* base = baseMaterial.Get();
    if (!base)
        return nullptr;
    auto found = std::ranges::find(_cache, base, [](const auto& entry) { return entry.first.Get(); });
    if (found != _cache.end())
        return found->second.get();
    std::unique_ptr<Material> copy = base->Copy();
    ConfigureMaterial(*copy);
    // The pair owns its copy through a unique_ptr, so the returned pointer stays valid when the
    // vector grows and moves its entries.
    return _cache.emplace_back(baseMaterial, std::move(copy)).second.get();
}

std::vector<Ref<Material>> MaterialVariantsCacheBase::GetBaseMaterials() const {
    std::vector<Ref<Material>> bases;
    for (const auto& entry : _cache)
        bases.push_back(entry.first);
    return bases;
}

std::vector<Ref<Material>> MaterialVariantsCacheBase::GetMaterialVariants() const {
    std::vector<Ref<Material>> variants;
    for (const auto& entry : _cache)
        variants.push_back(entry.second.get());
    return variants;
}
