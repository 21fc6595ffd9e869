#pragma once

#include "Engine/Core/Object.h"

#include <memory>
#include <utility>
#include <vector>

class Material;

/// Configured copies of materials, one per base material, made on first request and kept for the cache's life.
class MaterialVariantsCacheBase : public Object {
public:
    ~MaterialVariantsCacheBase() override;

    /// The configured copy of baseMaterial; nullptr for none.
    Material* GetMaterial(Ref<Material> baseMaterial);
    /// In the order they were first asked for.
    std::vector<Ref<Material>> GetBaseMaterials() const;
    std::vector<Ref<Material>> GetMaterialVariants() const;

protected:
    /// Adjusts a fresh copy.
    virtual void ConfigureMaterial(Material& material) = 0;

private:
    std::vector<std::pair<Ref<Material>, std::unique_ptr<Material>>> _cache;
};
