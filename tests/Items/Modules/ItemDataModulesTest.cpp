/*
 * Checks what helpers read from data modules on copied goods: a weight from the weight data, and
 * the item for the blender from the colour and half data. Each test gives its copies different
 * modules, including none, and compares the helper's answer for each copy.
 */
#include "Data/Catalogue/CatalogueTest.h"

#include "Items/Modules/BlenderItemFilters.h"
#include "Items/Modules/Data/ColorDataModule.h"
#include "Items/Modules/Data/HalfItemDataModule.h"
#include "Items/Modules/Data/WeightDataModule.h"

namespace {

class ItemDataModulesTest : public FixtureCatalogueWorld {
protected:
    Item& Copy(const std::string& name) { return world->Clone(Good(name)); }
};

class HeavyWeight : public WeightDataModule {};
// Registering the base is what lets a lookup for WeightDataModule find a HeavyWeight, as the kiwi
// case needs.
REGISTER_COMPONENT(HeavyWeight, WeightDataModule);

TEST_F(ItemDataModulesTest, AGoodWeighsItsCoefficientTimesTheMaximumWeight) {
    Item& apple = Copy("Apple");
    Item& pear = Copy("Pear");
    Item& kiwi = Copy("Kiwi");
    apple.Owner().AddComponent<WeightDataModule>().SetWeightData(0.5f);
    kiwi.Owner().AddComponent<HeavyWeight>().SetWeightData(1.5f);

    EXPECT_FLOAT_EQ(WeightDataModule::GetItemWeight(apple), 1.0f) << "the settings' maximum is 2";
    EXPECT_FLOAT_EQ(WeightDataModule::GetItemWeight(pear), 2.0f) << "no weight data counts as 1";
    EXPECT_FLOAT_EQ(WeightDataModule::GetItemWeight(kiwi), 3.0f) << "derived weight data counts too";
}

TEST_F(ItemDataModulesTest, TheBlenderTakesAColouredGoodElseItsColouredHalf) {
    Item& lime = Copy("Lime");
    lime.Owner().AddComponent<ColorDataModule>().SetData(Color::FromHex("#A6E22E"));
    Item& kiwi = Copy("Kiwi");
    // A copy of the fig stands as the kiwi's half; only the half carries colour, so the kiwi
    // itself must be passed over.
    Item& kiwiHalf = Copy("Fig");
    kiwiHalf.Owner().AddComponent<ColorDataModule>();
    kiwi.Owner().AddComponent<HalfItemDataModule>().SetData(&kiwiHalf);
    Item& plum = Copy("Plum");
    // The mango half has no colour data, so having a half is not enough.
    plum.Owner().AddComponent<HalfItemDataModule>().SetData(&Copy("Mango"));
    Item& pear = Copy("Pear");
    // No half is set on this module, and the answer must be null.
    pear.Owner().AddComponent<HalfItemDataModule>();

    struct Case {
        Item* good;
        Item* blended;
    };
    for (Case c : {Case{&lime, &lime}, Case{&kiwi, &kiwiHalf}, Case{&plum, nullptr}, Case{&pear, nullptr},
                   Case{&Copy("Apple"), nullptr}})
        EXPECT_EQ(BlenderItemFilters::TryGetItemForBlender(*c.good), c.blended) << c.good->Name();
}

} // namespace
