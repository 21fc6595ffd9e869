/*
 * Checks how a good finds, registers and drops the modules on its own object. A live good answers
 * exact lookups from modules that have registered with it, whereas a template looks through its
 * components. Sticker and GoldSticker form a base and derived pair that tells exact lookups from
 * those that accept derived types. Listener shows which input events reach a module while it is
 * switched on or off.
 */
#include "Items/InputItemModule.h"
#include "Items/Support/ItemsTestWorld.h"

#include <string>
#include <vector>

namespace {

class Sticker : public ItemModule {};
REGISTER_COMPONENT(Sticker, ItemModule);

class GoldSticker : public Sticker {};
REGISTER_COMPONENT(GoldSticker, Sticker);

// Writes down each event it hears, so a missing entry shows that the event was not passed on.
class Listener : public InputItemModule {
public:
    std::vector<std::string> heard;

    void OnItemDragBegan(Item&, PointerEvent&) override { heard.push_back("begin"); }
    void OnItemDragEnded(Item&, PointerEvent&) override { heard.push_back("end"); }
    void OnItemTapped(Item&, PointerEvent&) override { heard.push_back("tap"); }
};
REGISTER_COMPONENT(Listener, InputItemModule);

class ItemModuleTest : public ItemsTestWorld {};

TEST_F(ItemModuleTest, ALiveGoodFindsItsModulesByExactTypeAndDerivedOnesOnlyWhenAsked) {
    Item& apple = Spawn("Apple");
    GoldSticker& gold = apple.Owner().AddComponent<GoldSticker>();

    EXPECT_EQ(apple.TryGetModule<GoldSticker>(), &gold);
    // The flag says whether derived types count. Left out, it means exact type only, so a
    // GoldSticker doesn't answer a request for a Sticker.
    EXPECT_EQ(apple.TryGetModule<Sticker>(false), nullptr);
    EXPECT_EQ(apple.TryGetModule<Sticker>(true), &gold);
    EXPECT_FALSE(apple.IsModuleExists<Sticker>());
    EXPECT_EQ(gold.GetItem(), &apple);

    Item& inside = Spawn("Pear");
    // The pear is a good of its own, so its Sticker belongs to the pear even while the pear hangs
    // under the apple.
    inside.GetTransform().SetParent(&apple.GetTransform());
    inside.Owner().AddComponent<Sticker>();
    EXPECT_EQ(apple.TryGetModule<Sticker>(true), &gold) << "modules of child objects are never found";
    EXPECT_EQ(apple.GetAllModules<ItemModule>(), (std::vector<ItemModule*>{&gold}));
}

TEST_F(ItemModuleTest, ATemplateFindsItsModulesThroughItsComponents) {
    Item& pear = Template("Pear");
    GoldSticker& gold = pear.Owner().AddComponent<GoldSticker>();

    EXPECT_EQ(pear.TryGetModule<GoldSticker>(false), &gold);
    EXPECT_EQ(pear.TryGetModule<Sticker>(false), nullptr);
    EXPECT_EQ(pear.TryGetModule<Sticker>(true), &gold);
    EXPECT_EQ(gold.GetItem(), &pear) << "a template's module binds on first use";

    Item& copy = Spawn("Pear");
    EXPECT_EQ(copy.TryGetModule<GoldSticker>(), copy.Owner().GetComponent<GoldSticker>())
        << "a copy's modules register with the copy";
}

TEST_F(ItemModuleTest, ASecondModuleOfOneTypeIsRefusedAndTheFirstStays) {
    Item& apple = Spawn("Apple");
    Sticker& first = apple.Owner().AddComponent<Sticker>();

    // The expected message has to be announced before the second module is added, because adding
    // it is what logs the message.
    log.Expect("already has a module of type Sticker");
    Sticker& second = apple.Owner().AddComponent<Sticker>();
    EXPECT_EQ(apple.TryGetModule<Sticker>(), &first);

    // The refused module has the same type as the registered one, so its removal must not clear
    // the entry that belongs to the first. The step after each Destroy lets the removal take
    // effect before the lookup.
    Destroy(second);
    Step();
    EXPECT_EQ(apple.TryGetModule<Sticker>(), &first) << "the refused one takes nothing with it";
    Destroy(first);
    Step();
    EXPECT_EQ(apple.TryGetModule<Sticker>(), nullptr);
}

TEST_F(ItemModuleTest, AModuleWaitingForItsCreationIsFoundOnlyAmongDerivedOnes) {
    Item& apple = Spawn("Apple");
    SceneObject& object = apple.Owner();
    // On an inactive object the new module's creation waits, so it has not registered yet. The
    // exact lookup misses it until the object is active again, while the lookup that accepts
    // derived types already finds it.
    object.SetActive(false);
    Sticker& sticker = object.AddComponent<Sticker>();

    EXPECT_EQ(apple.TryGetModule<Sticker>(false), nullptr);
    EXPECT_EQ(apple.TryGetModule<Sticker>(true), &sticker);
    object.SetActive(true);
    EXPECT_EQ(apple.TryGetModule<Sticker>(false), &sticker);
}

TEST_F(ItemModuleTest, TheRequiredModuleIsAddedOnlyWhenMissing) {
    Item& apple = Spawn("Apple");
    GoldSticker& gold = apple.Owner().AddComponent<GoldSticker>();

    // With derived types accepted, the GoldSticker meets the need and nothing is added. The next
    // call wants the exact type, finds none and adds a plain Sticker.
    EXPECT_EQ(&apple.GetRequiredModule<Sticker>(true), &gold);
    Sticker& added = apple.GetRequiredModule<Sticker>();
    EXPECT_NE(&added, &gold);
    EXPECT_EQ(apple.TryGetModule<Sticker>(), &added);
    apple.EnsureModuleExists<Sticker>();
    // The two are the gold one and the added one, which shows that EnsureModuleExists added no
    // third and that derived modules are listed too.
    EXPECT_EQ(apple.GetAllModules<Sticker>().size(), 2u);
}

TEST_F(ItemModuleTest, ModulesOfCopiesOfOneGoodAreTheSameGoodsModules) {
    Sticker& first = Spawn("Apple").Owner().AddComponent<Sticker>();
    Sticker& second = Spawn("Apple").Owner().AddComponent<Sticker>();
    Sticker& pear = Spawn("Pear").Owner().AddComponent<Sticker>();

    EXPECT_TRUE(ItemModule::SameItemComparer(&first, &second));
    // With one argument the comparer gives a hash. Modules that compare equal must hash alike, or
    // hashed containers would keep both.
    EXPECT_EQ(ItemModule::SameItemComparer(&first), ItemModule::SameItemComparer(&second));
    EXPECT_FALSE(ItemModule::SameItemComparer(&first, &pear));
    EXPECT_FALSE(ItemModule::SameItemComparer(&first, nullptr));
}

TEST_F(ItemModuleTest, AnInputModuleHearsItsGoodOnlyWhileEnabled) {
    Item& apple = Spawn("Apple");
    Listener& listener = apple.Owner().AddComponent<Listener>();
    PointerEvent press;

    apple.OnPointerClick(press);
    apple.OnBeginDrag(press);
    EXPECT_TRUE(apple.IsDragging());
    // Switched off just for the end of the drag: the good still leaves its dragging state, but
    // "end" is missing from what the listener heard.
    listener.SetEnabled(false);
    apple.OnEndDrag(press);
    EXPECT_FALSE(apple.IsDragging());
    listener.SetEnabled(true);
    apple.OnPointerClick(press);

    EXPECT_EQ(listener.heard, (std::vector<std::string>{"tap", "begin", "tap"}));
    EXPECT_EQ(apple.TryGetModule<Listener>(), &listener) << "switching off does not unregister";
}

} // namespace
