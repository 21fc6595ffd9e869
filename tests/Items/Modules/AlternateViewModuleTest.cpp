/*
 * Checks how a good swaps its mesh and material for one of its alternate views. Each test clones
 * the Jelly good, which has two views besides its own look, selects views by index or at random,
 * and compares the mesh shown with the model loaded by name. A selected view of -1 means the
 * good's own look.
 */
#include "Data/Catalogue/CatalogueTest.h"

#include "Engine/Math/Random.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Items/Modules/AlternateViewModule.h"

#include <array>

namespace {

class AlternateViewModuleTest : public FixtureCatalogueWorld {
protected:
    Item& Jelly() { return world->Clone(Good("Jelly")); }
    // Dereferences the lookup without a check, so it may only be used on goods that carry the
    // module.
    static AlternateViewModule& Views(Item& item) { return *item.TryGetModule<AlternateViewModule>(); }
    static Mesh* MeshOf(Item& item) { return item.MeshRenderer()->GetMesh().Get(); }
    static Mesh* Model(const char* name) { return Resources::Load<Mesh>(name); }
};

TEST_F(AlternateViewModuleTest, TheOwnLookWeighsOneAgainstTheViewsWeights) {
    // A fixed seed gives the same draws on every run, so the counts below can't fail by chance.
    Random::Seed(7);
    std::array<int, 3> shown{}; // own look, first view, second view
    constexpr int Draws = 4000;
    for (int i = 0; i < Draws; ++i) {
        Item& jelly = Jelly();
        Views(jelly).TrySelectRandomView();
        // Shifted by one because the own look is -1: -1, 0 and 1 become slots 0, 1 and 2.
        ++shown[size_t(Views(jelly).SelectedView() + 1)];
        Mesh* expected = Views(jelly).SelectedView() == 1   ? Model("Drop")
                         : Views(jelly).SelectedView() == 0 ? Model("Bar")
                                                            : Model("Ball");
        ASSERT_EQ(MeshOf(jelly), expected);
        world->DestroyImmediate(jelly.Owner());
    }
    // The weights are 1 for the own look, then 1 and 2 for the views. Of 4000 draws that makes
    // 1000, 1000 and 2000, each within 160.
    EXPECT_NEAR(shown[0], Draws / 4, Draws / 25);
    EXPECT_NEAR(shown[1], Draws / 4, Draws / 25);
    EXPECT_NEAR(shown[2], Draws / 2, Draws / 25);
}

TEST_F(AlternateViewModuleTest, AViewBringsItsMeshAndMaterialAndIndicesOutsideChangeNothing) {
    Item& jelly = Jelly();
    AlternateViewModule& views = Views(jelly);
    EXPECT_EQ(views.TotalViews(), 2);

    // Two views make 0 and 1 the valid indices, so these are the nearest values outside on either
    // side.
    for (int outside : {-1, 2}) {
        views.TrySelectView(outside);
        EXPECT_EQ(views.SelectedView(), -1);
        EXPECT_EQ(MeshOf(jelly), Model("Ball"));
    }
    views.TrySelectView(1);
    EXPECT_EQ(views.SelectedView(), 1);
    EXPECT_EQ(MeshOf(jelly), Model("Drop"));
    EXPECT_EQ(jelly.GetMaterial().Get(), Resources::Load<Material>("Glow"));
}

TEST_F(AlternateViewModuleTest, ACopyOfAGoodShowingViewsStartsWithTheGoodsOwnMesh) {
    Item& jelly = Jelly();
    // Two selections in a row are needed. After just one, the mesh that was last replaced would
    // still be the good's own, and a copy restored from it would look right by luck.
    Views(jelly).TrySelectView(0);
    Views(jelly).TrySelectView(1);

    Item& copy = world->Clone(jelly);

    EXPECT_EQ(MeshOf(copy), Model("Ball")) << "not the first view's mesh, which the second view replaced";
    EXPECT_EQ(Views(copy).SelectedView(), -1);
    EXPECT_EQ(MeshOf(jelly), Model("Drop"));
}

TEST_F(AlternateViewModuleTest, AGoodWithoutAMeshDrawerKeepsItsLook) {
    Item& jelly = Jelly();
    world->DestroyImmediate(*jelly.MeshRenderer());

    Views(jelly).TrySelectView(1);

    EXPECT_EQ(jelly.Owner().GetComponent<MeshDrawer>(), nullptr);
    // The choice is recorded even though there is no drawer to show it on.
    EXPECT_EQ(Views(jelly).SelectedView(), 1);
}

} // namespace
