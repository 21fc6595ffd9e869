/*
 * Checks that a material cache makes one configured copy for each base material, through a
 * subclass that fades the copy and counts how often it is asked to.
 */
#include "Items/Utilities/MaterialVariantsCacheBase.h"
#include "Engine/Rendering/Material.h"

#include <gtest/gtest.h>

namespace {

class FadedVariants : public MaterialVariantsCacheBase {
public:
    int configured = 0;

protected:
    void ConfigureMaterial(Material& material) override {
        ++configured;
        material.SetFloat("fade", 0.5f);
    }
};

TEST(MaterialVariantsCacheBaseTest, EachBaseMaterialGetsOneConfiguredCopyKeptInTheOrderAsked) {
    Material glass("Toy", "Glass");
    Material wood("Toy", "Wood");
    FadedVariants variants;
    EXPECT_EQ(variants.GetMaterial({}), nullptr);

    Material* faded = variants.GetMaterial(&wood);
    ASSERT_NE(faded, nullptr);
    EXPECT_NE(faded, &wood);
    EXPECT_FLOAT_EQ(faded->GetFloat("fade"), 0.5f);
    EXPECT_FLOAT_EQ(wood.GetFloat("fade", 1), 1) << "the base is left alone";
    variants.GetMaterial(&glass);
    EXPECT_EQ(variants.GetMaterial(&wood), faded);
    // Wood is asked for twice and glass once, so a count of 2 shows the second wood request reused
    // the first copy.
    EXPECT_EQ(variants.configured, 2);
    EXPECT_EQ(variants.GetBaseMaterials(), (std::vector<Ref<Material>>{&wood, &glass}));
    EXPECT_EQ(variants.GetMaterialVariants().front(), faded);
}

} // namespace
