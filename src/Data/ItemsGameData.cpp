/*
 * Answers the goods' requests by passing each one on to the saved game state, the goods catalogue
 * or the feedbacks library. It keeps no data of its own, so a change of availability is seen at
 * once by whoever reads GameSaveData.
 */
#include "Data/ItemsGameData.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Data/Feedbacks/FeedbacksLibrary.h"
#include "Data/Save/GameSaveData.h"
#include "Engine/Core/RunState.h"

#include <optional>

namespace {

// Takes the feedback as a pointer to a getter, so the library is looked up in one place and the
// getter runs only if there is one.
void Play(const FeedbacksLibrary::Feedback& (FeedbacksLibrary::*feedback)() const) {
    if (const FeedbacksLibrary* library = FeedbacksLibrary::Instance())
        (library->*feedback)().Play(nullptr, true);
}

} // namespace

ItemsGameData& ItemsGameData::Install() {
    static RunStatic<std::optional<ItemsGameData>> instance;
    // The object is made on the first call of a run; later calls find it and make it current
    // again.
    if (!*instance)
        instance->emplace();
    ItemsGameData& data = **instance;
    SetCurrent(&data);
    return data;
}

ItemAvailability ItemsGameData::GetItemAvailability(const Guid& id) const {
    return GameSaveData::Instance().GetItemAvailability(id);
}

void ItemsGameData::SetItemAvailability(const Guid& id, ItemAvailability availability) {
    GameSaveData::Instance().SetItemAvailability(id, availability);
}

void ItemsGameData::AddRecentlyPurchasedItem(const Guid& id) {
    GameSaveData::Instance().AddRecentlyPurchasedItem(id);
}

Item* ItemsGameData::GetCatalogueItem(const Guid& id) const {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    // The library is tested first because its lookup needs an instance; ItemOf then turns the
    // entry found into the template.
    return library ? ItemsLibrary::ItemOf(library->GetItem(id)) : nullptr;
}

void ItemsGameData::SetUIMaterialTo(Item& item) {
    if (ItemsLibrary* library = ItemsLibrary::Instance())
        library->SetUIMaterialTo(item);
}

void ItemsGameData::PlayItemGrab() {
    Play(&FeedbacksLibrary::ItemGrab);
}

void ItemsGameData::PlayItemRelease() {
    Play(&FeedbacksLibrary::ItemRelease);
}

void ItemsGameData::PlayWrongItem() {
    Play(&FeedbacksLibrary::WrongItem);
}
