/*
 * Checks that the goods data object and the saved state agree: availability written through a good
 * or through the data object is read back from GameSaveData by the good's id. The steps run in
 * order on one good, so the later expectations build on the earlier purchase.
 */
#include "Data/ItemsGameData.h"

#include "Data/Catalogue/CatalogueTest.h"
#include "Data/Save/GameSaveData.h"

#include <gmock/gmock.h>

namespace {

/// The game's own goods data over the shipped catalogue and a fresh saved state.
class ItemsGameDataTest : public CatalogueWorld {};

TEST_F(ItemsGameDataTest, GoodsStoreTheirAvailabilityAndPurchasesInTheSavedStateAndFindTheirTemplates) {
    ItemsGameData& data = ItemsGameData::Install();
    EXPECT_EQ(IItemsGameData::Current(), &data);
    EXPECT_EQ(&ItemsGameData::Install(), &data) << "one for the run";
    Library();
    Item& peach = Good("Peach");
    const Guid id = peach.Id();
    EXPECT_EQ(data.GetCatalogueItem(id), &peach);
    // An id that no good carries gives null instead of an error, so a caller has to check the
    // result.
    EXPECT_EQ(data.GetCatalogueItem(Guid::Parse("0a1b2c3d-0000-4000-8000-0000000000ee")), nullptr);

    EXPECT_FALSE(peach.IsAvailable()) << "sold for money, not owned at first";
    EXPECT_TRUE(peach.SetAvailable(true, true));
    GameSaveData& save = GameSaveData::Instance();
    EXPECT_EQ(save.GetItemAvailability(id), ItemAvailability::Available);
    EXPECT_THAT(save.RecentlyPurchasedItems(), testing::Contains(id));

    data.SetItemAvailability(id, ItemAvailability::Locked);
    EXPECT_EQ(save.GetItemAvailability(id), ItemAvailability::Locked);
    data.PlayItemGrab();
    data.PlayItemRelease();
    data.PlayWrongItem();
}

} // namespace
