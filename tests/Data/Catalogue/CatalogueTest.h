#pragma once

#include "Data/Catalogue/ItemsLibrary.h"
#include "Data/Save/GameSaveData.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/World.h"
#include "Engine/System/SettingsWriter.h"
#include "Engine/System/StoredSettings.h"
#include "Engine/System/TempFolder.h"
#include "Items/Item.h"
#include "Items/Services/IItemsGameData.h"
#include "Support/ScopedEnvironment.h"
#include "Support/StrictLogTest.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

/// The saved game state as the goods read and store their availability, for tests that play with a real catalogue.
class SavedGoodsData : public IItemsGameData {
public:
    SavedGoodsData() { SetCurrent(this); }
    ~SavedGoodsData() override {
        if (Current() == this)
            SetCurrent(nullptr);
    }
    SavedGoodsData(const SavedGoodsData&) = delete;
    SavedGoodsData& operator=(const SavedGoodsData&) = delete;

    ItemAvailability GetItemAvailability(const Guid& id) const override {
        return GameSaveData::Instance().GetItemAvailability(id);
    }
    void SetItemAvailability(const Guid& id, ItemAvailability availability) override {
        GameSaveData::Instance().SetItemAvailability(id, availability);
    }
    void AddRecentlyPurchasedItem(const Guid& id) override { GameSaveData::Instance().AddRecentlyPurchasedItem(id); }
    Item* GetCatalogueItem(const Guid& id) const override {
        return ItemsLibrary::ItemOf(ItemsLibrary::Instance()->GetItem(id));
    }
    void SetUIMaterialTo(Item& item) override { ItemsLibrary::Instance()->SetUIMaterialTo(item); }
    void PlayItemGrab() override {}
    void PlayItemRelease() override {}
    void PlayWrongItem() override {}
};

/// A world with stored settings in a temporary folder, the saved game state behind the goods, and content from
/// contentFolder (the shipped content when empty).
class CatalogueWorld : public StrictLogTest {
protected:
    explicit CatalogueWorld(const std::string& contentFolder = {}) {
        if (!contentFolder.empty())
            _content.emplace("QUILLORY_CONTENT", contentFolder);
    }
    void SetUp() override {
        StoredSettings::SetCurrent(std::make_unique<StoredSettings>(folder.Path()));
        world.emplace();
        world->AddSystem(std::make_unique<SettingsWriter>());
    }
    void TearDown() override {
        world.reset();
        StoredSettings::SetCurrent(nullptr);
        StrictLogTest::TearDown();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->RunFrame(1.0 / 60.0);
    }
    /// The catalogue asset of that name with its caches built.
    ItemsLibrary& Library(const std::string& name = "ItemsLibrary") {
        ItemsLibrary& library = *Resources::Load<ItemsLibrary>(name);
        library.BuildRuntimeCache();
        return library;
    }
    static Item& Good(const std::string& name) { return *Resources::Template(name).GetComponent<Item>(); }

    TempFolder folder;
    std::optional<World> world;
    SavedGoodsData goodsData;

private:
    std::optional<ScopedEnvironment> _content;
};

/// The fixture catalogue of tests/Data/Catalogue/fixtures.
class FixtureCatalogueWorld : public CatalogueWorld {
protected:
    FixtureCatalogueWorld() : CatalogueWorld((std::filesystem::path(__FILE__).parent_path() / "fixtures").string()) {}
};
