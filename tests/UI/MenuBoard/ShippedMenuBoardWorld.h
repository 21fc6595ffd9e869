/*
 * Builds a world from the shipped content and leaves a test with a live menu board to drive. SetUp
 * layers the catalogue, the publisher with the English texts, the localization object, the
 * controls and the pointer, and then creates the display, from whose manager it fetches the board.
 * Picks reported by the board pile up in a list, in the order they arrive, for the test to
 * compare.
 */
#pragma once

#include "Data/Catalogue/CatalogueTest.h"
#include "Engine/Input/Controls.h"
#include "Engine/Input/PointerInput.h"
#include "Framework/Localization/LocalizationHelper.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Platform/Publisher/TextTable.h"
#include "UI/Hud/QuillHudManager.h"
#include "UI/MenuBoard/MenuBoard.h"

#include <tuple>
#include <vector>

/// The shipped heads-up display's menu board over the shipped catalogue and texts, with the pointer, recording
/// every pick it reports.
class ShippedMenuBoardWorld : public CatalogueWorld {
protected:
    void SetUp() override {
        CatalogueWorld::SetUp();
        Library();
        PublisherSdk::Install(*world, folder.Path())
            .SetTexts(TextTable::FromJson(Resources::ReadText("texts/en"), "texts/en"));
        SceneObject& texts = SceneObject::Create("Localization");
        // Kept inactive while the font field is filled in, so the helper first becomes active with
        // its field already set.
        texts.SetActive(false);
        ASSERT_EQ(
            FromJson(texts.AddComponent<LocalizationHelper>(), R"({"_englishFamilyFont": "Dosis-ExtraBold.otf"})"), "");
        texts.SetActive(true);
        controls = &Controls::Install(*world);
        SceneObject::Create("Events").AddComponent<PointerInput>();
        Resources::Instantiate("templates/ui/Hud");
        board = QuillHudManager::Instance()->GetMenuBoard()->Owner().GetComponent<MenuBoard>();
        ASSERT_NE(board, nullptr);
        board->ItemSelected.Add(&board->Owner(), [this](Guid required, Guid selected, MenuBoardPageStatus status) {
            // Stored as required, selected and status, matching the tuple's order.
            picks.emplace_back(required, selected, status);
        });
    }

    /// Every catalogue candy that a new player has.
    static std::vector<Item*> AvailableCandies() {
        std::vector<Item*> candies;
        for (const CatalogueGood& good : ItemsLibrary::Instance()->GetItems(ItemCategory::Candies))
            if (Item* item = ItemsLibrary::ItemOf(good); item->IsAvailable())
                candies.push_back(item);
        return candies;
    }

    Controls* controls = nullptr;
    MenuBoard* board = nullptr;
    std::vector<std::tuple<Guid, Guid, MenuBoardPageStatus>> picks;
};
