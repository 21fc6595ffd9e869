/*
 * Exercises the pulse that HighlightModule runs on a copied good, and the number it leaves on that
 * copy's material. The fixture clones an apple, adds the module and runs one frame, and each test
 * then switches the highlight and steps frames by count. What the module reports is compared with
 * what the material holds.
 */
#include "Data/Catalogue/CatalogueTest.h"

#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Tween/Tweens.h"
#include "Items/Modules/HighlightModule.h"

namespace {

class HighlightModuleTest : public FixtureCatalogueWorld {
protected:
    void SetUp() override {
        FixtureCatalogueWorld::SetUp();
        apple = &world->Clone(Good("Apple"));
        highlight = &apple->Owner().AddComponent<HighlightModule>();
        Step();
    }
    // The -1 fallback keeps a material without the property from passing as one that had 0 written
    // to it.
    float Written() const { return apple->MeshRenderer()->GetMaterial()->GetFloat(HighlightModule::LerpValue, -1); }

    Item* apple = nullptr;
    HighlightModule* highlight = nullptr;
};

TEST_F(HighlightModuleTest, APulseRisesToItsTopAndIsWrittenToTheGoodsOwnMaterialEveryFrame) {
    Material* own = apple->MeshRenderer()->GetMaterial();
    EXPECT_NE(own, Resources::Load<Material>("Plain")) << "the shared material is left alone";
    EXPECT_TRUE(own->IsKeywordEnabled("SF_COLOR_LERP"));

    highlight->Highlight(true);
    size_t tweens = Tweens::ActiveCount();
    highlight->Highlight(true);
    EXPECT_EQ(Tweens::ActiveCount(), tweens) << "a second call starts no second pulse";

    Step(42);
    EXPECT_TRUE(highlight->IsHighlighted());
    EXPECT_NEAR(highlight->HighlightValue(), HighlightModule::MaxHighlightValue, 0.01f);
    EXPECT_FLOAT_EQ(Written(), highlight->HighlightValue());
    // The pulse takes 42 frames up and 42 down, so 21 more land partway up the second rise.
    Step(42);
    EXPECT_NEAR(highlight->HighlightValue(), 0, 0.01f);
    Step(21);
    EXPECT_GT(highlight->HighlightValue(), 0.1f) << "the pulse goes on";
}

TEST_F(HighlightModuleTest, StoppingLeavesZeroOnTheMaterialAndLockedVisualsIgnoreBoth) {
    highlight->Highlight(true);
    Step(20);

    highlight->Highlight(false);

    EXPECT_FALSE(highlight->IsHighlighted());
    EXPECT_EQ(highlight->HighlightValue(), 0);
    EXPECT_EQ(Written(), 0);
    // Further frames would show a pulse that was still running and writing after the stop.
    Step(5);
    EXPECT_EQ(Written(), 0);

    apple->SetIsLockedVisuals(true);
    highlight->Highlight(true);
    EXPECT_FALSE(highlight->IsHighlighted());
    // The lock has to come off for the pulse to start, and goes back on before the stop is tried.
    apple->SetIsLockedVisuals(false);
    highlight->Highlight(true);
    apple->SetIsLockedVisuals(true);
    highlight->Highlight(false);
    EXPECT_TRUE(highlight->IsHighlighted()) << "nor can a locked good be switched off";
}

} // namespace
