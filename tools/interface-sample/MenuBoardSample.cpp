/*
 * Fills each menu board in the current world from the item catalogue, after setting up what the
 * boards lean on. The order of steps matters: texts and a localization object come first, then the
 * goods data is made current, the library's runtime cache is built, and only then are candies
 * fetched, an order made from them and the boards filled through a composer. With no board in the
 * world nothing is set up; a missing catalogue, refused localization settings or an empty candy
 * category ends in a std::runtime_error.
 */
#include "MenuBoardSample.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Data/Orders/CustomersOrder.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Text/TextFont.h"
#include "Framework/Localization/LocalizationHelper.h"
#include "Items/Item.h"
#include "Items/Services/IItemsGameData.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Platform/Publisher/TextTable.h"
#include "UI/MenuBoard/Composers/MenuComposer.h"
#include "UI/MenuBoard/MenuBoard.h"

#include <stdexcept>
#include <vector>

namespace {

/// A player who owns every good; interface copies get the catalogue's interface material, as in the game.
class SampleGoodsData : public IItemsGameData {
public:
    ItemAvailability GetItemAvailability(const Guid&) const override { return ItemAvailability::Available; }
    void SetItemAvailability(const Guid&, ItemAvailability) override {}
    void AddRecentlyPurchasedItem(const Guid&) override {}
    Item* GetCatalogueItem(const Guid& id) const override {
        return ItemsLibrary::ItemOf(ItemsLibrary::Instance()->GetItem(id));
    }
    void SetUIMaterialTo(Item& item) override { ItemsLibrary::Instance()->SetUIMaterialTo(item); }
    void PlayItemGrab() override {}
    void PlayItemRelease() override {}
    void PlayWrongItem() override {}
};

/// The first candies of the catalogue in catalogue order, so that every sample shows the same page.
class SampleComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;

    // The page depends on the catalogue and the count alone: a count of 6 with ten candies gives
    // the first six, and a count of zero or less gives an empty page. Catalogue entries without an
    // item are passed over and take no place.
    std::vector<Item*> GetMenuBoardItems(int count, Item&, std::span<Item* const>, int) override {
        std::vector<Item*> page;
        for (const CatalogueGood& good : Library().GetItems(ItemCategory::Candies))
            if (Item* item = ItemsLibrary::ItemOf(good); item && int(page.size()) < count)
                page.push_back(item);
        return page;
    }
};

} // namespace

void FillSampleMenuBoards() {
    std::vector<MenuBoard*> boards = World::Current().FindAll<MenuBoard>();
    if (boards.empty())
        return;
    ItemsLibrary* library = ItemsLibrary::Instance();
    if (!library)
        throw std::runtime_error("the menu board sample needs the content's item catalogue");
    PublisherSdk::Current().SetTexts(TextTable::FromJson(Resources::ReadText("texts/en"), "texts/en"));
    // Made only when the world has none yet, so a second call does not add another.
    if (!World::Current().FindFirst<LocalizationHelper>()) {
        SceneObject& texts = SceneObject::Create("Localization");
        // Kept inactive until the font field has been read, so the component is not activated with
        // the field still unset.
        texts.SetActive(false);
        if (std::string error = FromJson(texts.AddComponent<LocalizationHelper>(),
                                         std::string(R"({"_englishFamilyFont": ")") + TextFont::DefaultFile + "\"}");
            !error.empty())
            throw std::runtime_error(error);
        texts.SetActive(true);
    }
    // Static because the game data keeps being reached through this pointer after the function has
    // returned.
    static SampleGoodsData goodsData;
    IItemsGameData::SetCurrent(&goodsData);
    library->BuildRuntimeCache();
    std::vector<CatalogueGood> candies = library->GetItems(ItemCategory::Candies);
    if (candies.empty())
        throw std::runtime_error("the menu board sample needs candies in the catalogue");
    CustomersOrder order(CustomersOrder::TargetSetting::Sweets, OrdersCategory::Sweets, candies,
                         CustomersOrder::SortMode::OneItemOneBox, {});
    SampleComposer composer(order);
    Item& target = *ItemsLibrary::ItemOf(candies.front());
    std::vector<Item*> targets{&target};
    for (MenuBoard* board : boards) {
        board->FillPage(composer, target, targets, OrdersCategory::Sweets, 0);
        board->Show(0);
    }
}
