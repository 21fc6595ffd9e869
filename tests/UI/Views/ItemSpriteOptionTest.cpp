/*
 * Builds an item option from UI parts and checks what Init shows in it. The fixture wires a
 * placement, an icon, a label and a background into the option while its object is inactive, then
 * activates it. The test makes two forced Init calls on that one option, so the second starts from
 * the state the first left.
 */
#include "UI/Views/ItemSpriteOption.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/System/TempFolder.h"
#include "Framework/DesignerReference.h"
#include "Items/Item.h"
#include "Items/Support/ItemsTestWorld.h"
#include "Platform/Publisher/PublisherSdk.h"

namespace {

class ItemSpriteOptionTest : public ItemsTestWorld {
protected:
    ItemSpriteOptionTest() {
        PublisherSdk::Install(world, folder.Path());
        UiRect& rect = UiRect::Create("Option");
        rect.Owner().SetActive(false);
        placement = &UiRect::Create("Item", &rect).Owner().AddComponent<UiItemPlacement>();
        icon = &UiRect::Create("Icon", &rect).Owner().AddComponent<UiImage>();
        back = &rect.Owner().AddComponent<UiImage>();
        // Any colour but white will do here: the later comparison with white then proves that the
        // colour was changed.
        back->SetColor(Color::FromHex("#FF7A6B"));
        label = &UiRect::Create("Name", &rect).Owner().AddComponent<::Text>();
        option = &rect.Owner().AddComponent<ItemSpriteOption>();
        // Each number is an index into the list of objects after it, 0 for placement up to 3 for
        // back, so the order of that list matters.
        SetFields(*option, R"({"_itemPlacement":0,"_spriteIcon":1,"_itemName":2,"_backImages":[3]})",
                  {placement, icon, label, back});
        rect.Owner().SetActive(true);
    }

    TempFolder folder;
    UiItemPlacement* placement = nullptr;
    UiImage* icon = nullptr;
    UiImage* back = nullptr;
    ::Text* label = nullptr;
    ItemSpriteOption* option = nullptr;
};

TEST_F(ItemSpriteOptionTest, AForcedGoodShowsALiveCopyThatTheNextGoodReplaces) {
    EXPECT_EQ(placement->ItemId(), Guid());
    Item& apple = Template("Apple");
    EXPECT_TRUE(option->Init(apple, true));
    ASSERT_NE(placement->ItemIcon(), nullptr);
    EXPECT_EQ(placement->ItemId(), apple.Id());
    EXPECT_EQ(placement->ItemIcon()->Layer(), 5);
    EXPECT_FALSE(icon->Owner().ActiveSelf());
    EXPECT_EQ(back->GetColor(), Color::White);
    EXPECT_EQ(label->GetText(), apple.LocalizedName());

    Item& pear = Template("Pear");
    option->Init(pear, true);
    EXPECT_EQ(placement->ItemId(), pear.Id());
    // The new id shows at once, but the child count is read only after a frame has run.
    Step();
    EXPECT_EQ(placement->Owner().ChildCount(), 1u) << "the apple's copy is gone";
}

} // namespace
