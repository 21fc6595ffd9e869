#pragma once

#include "Items/Item.h"
#include "Items/Services/IItemsGameData.h"

#include <map>
#include <set>

/// The saved availability, the recently purchased set and the feedbacks as plain values, standing in for the game
/// data while a test lives. It hands itself in when made and takes itself back when gone.
class FakeItemsGameData : public IItemsGameData {
public:
    FakeItemsGameData() { SetCurrent(this); }
    ~FakeItemsGameData() override {
        if (Current() == this)
            SetCurrent(nullptr);
    }
    FakeItemsGameData(const FakeItemsGameData&) = delete;
    FakeItemsGameData& operator=(const FakeItemsGameData&) = delete;

    ItemAvailability GetItemAvailability(const Guid& id) const override {
        auto found = availability.find(id);
        return found == availability.end() ? ItemAvailability::Locked : found->second;
    }
    void SetItemAvailability(const Guid& id, ItemAvailability value) override {
        ++writes;
        if (value == ItemAvailability::Locked)
            availability.erase(id);
        else
            availability[id] = value;
    }
    void AddRecentlyPurchasedItem(const Guid& id) override { recentlyPurchased.insert(id); }
    Item* GetCatalogueItem(const Guid& id) const override {
        auto found = catalogue.find(id);
        return found == catalogue.end() ? nullptr : found->second.Get();
    }
    void SetUIMaterialTo(Item& item) override { interfaceMaterials.insert(item.InstanceId()); }
    void PlayItemGrab() override { ++grabs; }
    void PlayItemRelease() override { ++releases; }
    void PlayWrongItem() override { ++wrongItems; }

    std::map<Guid, ItemAvailability> availability;
    std::set<Guid> recentlyPurchased;
    std::map<Guid, Ref<Item>> catalogue;
    std::set<uint64_t> interfaceMaterials; ///< instance ids of the goods given one
    int writes = 0;
    int grabs = 0;
    int releases = 0;
    int wrongItems = 0;
};
