#pragma once

#include "Data/Catalogue/IItemsCatalogue.h"
#include "Data/Catalogue/ItemsCategory.h"
#include "Data/Catalogue/ItemsOptions.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/Singletons/ScriptableSingleton.h"
#include "Framework/UI/Sprite.h"
#include "MiniGames/Brew/ElixirType.h"
#include "MiniGames/Drinks/LiquidItemAssets.h"
#include "MiniGames/InfinityIceCream/InfinityIceCreamAssets.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class CandiesTargetBox;
class OrderTray;
class TargetBox;
class Item;
class ItemsGroup;
class Transform;

/// The scoop of one ice-cream flavour and the surfaces of its tub, full and scooped.
struct IceCreamItemAssets {
    Ref<Item> _ball;
    Ref<SceneObject> _fullPlane;
    Ref<SceneObject> _scoopedPlane;

    static void Describe(Fields<IceCreamItemAssets>& fields);
};

/// The box a brewing visit of one elixir is served in.
struct ElixirBoxData {
    ElixirType elixirType = ElixirType::Beauty;
    Ref<TargetBox> targetBox;

    static void Describe(Fields<ElixirBoxData>& fields);
};

/// A material that a good is drawn with in the interface instead of the shared interface material.
struct UiMaterialOverride {
    Ref<Item> item;
    Ref<Material> material;

    static void Describe(Fields<UiMaterialOverride>& fields);
};

/// A good whose live copies in the interface are turned, degrees over its icon pose: a flat good lying on its back
/// would otherwise show the player its edge. The good itself keeps its pose, which also decides how it tumbles.
struct UiTurn {
    Ref<Item> item;
    Vector3 rotation{0, 0, 0};

    static void Describe(Fields<UiTurn>& fields);
};

/// What the interface shows beside a good: an icon, a tint, a name and an offset in pixels.
struct ItemAddition {
    Ref<Item> item;
    ZorvTools::UI::Sprite icon;
    Color color = Color::White;
    std::string name;
    Vector2 offset{0.0f, 0.0f};

    static void Describe(Fields<ItemAddition>& fields);
};

/// The catalogue of goods, the settings asset "ItemsLibrary": every good under its category, which are free and
/// which are sold for money or a rewarded advert, and the shared templates and assets of the levels. Lookups by GUID
/// read caches that BuildRuntimeCache makes once at start-up, which also installs the catalogue for the run.
class ItemsLibrary : public ZorvTools::ScriptableSingleton<ItemsLibrary>, public IItemsCatalogue {
public:
    /// A good offered in the shop: for money when Price is above 0, else for a rewarded advert.
    struct ItemForSale {
        Ref<::Item> Item;
        int32_t Price = 0;

        bool IsObtainableWithMoney() const { return Price > 0; }
    };

    /// What the shop hands back when the player takes a good.
    struct BoughtItemOutput {
        ItemForSale BoughtItemData;
        ::ItemCategory ItemCategory = ::ItemCategory::None;
    };

    ItemsLibrary() = default;
    ~ItemsLibrary() override;

    static void Describe(Fields<ItemsLibrary>& fields);

    /// The good behind a catalogue good, or nullptr.
    static ::Item* ItemOf(const CatalogueGood& good);

    /// Fills the lookups by GUID, makes the free goods available for this run without saving that, and installs
    /// the catalogue. Throws std::runtime_error for a GUID listed twice or a good in two groups.
    void BuildRuntimeCache();

    CatalogueGood GetItem(const Guid& id) const override;
    ItemCategory GetCategoryFor(const Guid& id) const override;
    /// Whether some entry holds a good with that GUID; reads the entries, not the caches.
    bool IsItemExist(const Guid& id) const;
    bool IsItemGrocery(const Guid& id) const;
    /// The groceries icon for a grocery, else the icon of the first entry of the good's category; nullptr for none.
    const ZorvTools::UI::Sprite* GetMissionIconFor(const Guid& id) const;
    const ItemAddition* UiItemAdditionFor(const Guid& id) const;
    /// The turn of the good's live copies in the interface; none for most goods.
    Vector3 UiTurnFor(const Guid& id) const;
    /// Whether the first entry of the good's category unlocks it with a rewarded advert.
    bool IsItemPurchasableWithAds(const Guid& id) const;

    std::vector<CatalogueGood> GetItems(ItemCategory category) const override;
    /// The same, without the members of groups when excludeGroupNestedItems.
    std::vector<CatalogueGood> GetItems(ItemCategory category, bool excludeGroupNestedItems) const;
    /// The goods of every entry, in entry order.
    std::vector<CatalogueGood> GetAllItems() const;
    std::vector<CatalogueGood> GetAllItems(ItemCategory category) const override;
    /// The number of GUIDs cached.
    int TotalItems() const { return int(_itemsById.size()); }
    std::vector<std::string> ItemsNames() const;
    const std::vector<ItemsCategory>& Categories() const { return _categories; }

    /// The category's starting price raised by its increment at every cost step bought; 0 without a price row.
    int GetPriceFor(ItemCategory category) const;
    /// Up to count goods to offer in the shop, for money and for an advert by turns, each list going on after the
    /// good it offered last; nothing for None or a category without an entry.
    std::optional<std::vector<ItemForSale>> GetItemsForSale(ItemCategory category, int count) const;
    bool HasItemsForSale(ItemCategory category) const;

    /// A copy of the box template of the order's mini-game under parent; an index outside the list takes the first.
    /// Throws std::logic_error when there are no box templates.
    TargetBox& GetBoxFor(int setting, Transform* parent) const;
    /// The box of each elixir. Throws std::runtime_error when an elixir is listed twice.
    const std::map<ElixirType, Ref<TargetBox>>& ElixirTargetBoxes() const;
    /// The first record of the flavour, or an empty record.
    IceCreamItemAssets GetIceCreamItemAssets(const ::Item& item) const;
    IceCreamItemAssets GetHorrorIceCreamItemAssets(const ::Item& item) const;
    LiquidItemAssets GetLiquidItemAssets(LiquidType liquidType) const;

    Ref<OrderTray> GetOrderTray() const { return _tray; }
    Ref<::Item> BurgersTop() const { return _burgersTop; }
    Ref<::Item> TrashBurgerTop() const { return _trashBurgerTop; }
    const std::vector<Ref<::Item>>& BurgerPatties() const { return _burgerPatties; }
    CatalogueGood IceCube() const override;
    Ref<::Item> FakeNoIceItem() const { return _fakeNoIceItem; }
    Ref<TargetBox> Bag() const { return _bag; }
    Ref<TargetBox> JuiceCup() const { return _juiceCup; }
    Ref<CandiesTargetBox> GetCandiesTargetBox() const { return _candiesTargetBox; }
    const ::InfinityIceCreamAssets& GetInfinityIceCreamAssets() const override { return _infinityIceCreamAssets; }
    const ItemsOptions& BurgerItemsOptions() const override { return _burgerItemsOptions; }
    const ItemsOptions& TrashBurgerItemsOptions() const override { return _trashBurgerItemsOptions; }

    /// Gives an interface copy of a good its interface material: its own override, else a copy of the interface
    /// material with the good's main texture, one per texture for the run. A good without a material is left as is.
    void SetUIMaterialTo(::Item& item);

    /// Makes the good available and saves that; false for no good or one the catalogue does not hold.
    static bool BuyItem(const Guid& id);
    static bool BuyItem(::Item* item);

    Guid GetId(const CatalogueGood& good) const override;
    bool IsAvailable(const CatalogueGood& good) const override;
    CatalogueGood GetSpoiledVersion(const CatalogueGood& good) const override;
    CatalogueGood GetHalf(const CatalogueGood& good) const override;
    bool HasSizes(const CatalogueGood& good) const override;
    bool IsItemsGroup(const CatalogueGood& good) const override;
    bool FitsBoxPairs(const CatalogueGood& good) const override;
    CatalogueGood GetItemForBlender(const CatalogueGood& good) const override;
    Ref<Texture> GetMainTexture(const CatalogueGood& good) const override;

private:
    const ItemsCategory* FirstEntryOf(ItemCategory category) const;
    bool IsGroupMember(const Guid& id) const { return _groupByMember.contains(id); }
    /// The money or advert goods of the entry not yet owned and not in a group, starting after the last offered.
    std::vector<Ref<::Item>> SaleCandidates(const std::vector<Ref<::Item>>& list, const Guid& lastOffered) const;

    std::vector<ItemsCategory> _categories;
    std::vector<IceCreamItemAssets> _iceCreamItemAssets;
    std::vector<IceCreamItemAssets> _horrorIceCreamItemAssets;
    ::InfinityIceCreamAssets _infinityIceCreamAssets;
    std::vector<LiquidItemAssets> _liquiItemAssets;
    ItemsOptions _burgerItemsOptions;
    ItemsOptions _trashBurgerItemsOptions;
    Ref<OrderTray> _tray;
    Ref<::Item> _burgersTop;
    Ref<::Item> _trashBurgerTop;
    std::vector<Ref<::Item>> _burgerPatties;
    Ref<::Item> _iceCube;
    Ref<::Item> _fakeNoIceItem;
    std::vector<Ref<TargetBox>> _targetBoxes; ///< by the order's mini-game
    Ref<TargetBox> _bag;
    Ref<TargetBox> _juiceCup;
    Ref<CandiesTargetBox> _candiesTargetBox;
    std::vector<ElixirBoxData> _elixirBoxesData;
    Ref<Material> _uiMaterial;
    std::vector<UiMaterialOverride> _uiMaterialOverrides;
    std::vector<ItemAddition> _uiItemAdditions;
    std::vector<UiTurn> _uiTurns;
    ZorvTools::UI::Sprite _groceriesCategoryIcon;
    std::vector<std::string> _groceryItems; ///< GUIDs in lower case

    std::unordered_map<Guid, Ref<::Item>> _itemsById;
    std::unordered_map<Guid, ItemCategory> _categoryById;
    std::unordered_map<Guid, Ref<ItemsGroup>> _groupByMember;
    std::unordered_map<Guid, Ref<Material>> _uiMaterialById;
    std::map<uint64_t, std::unique_ptr<Material>> _uiMaterialByTexture; ///< by the texture's instance id, 0 for none
    std::unordered_map<Guid, size_t> _additionById; ///< index into _uiItemAdditions
    std::unordered_map<Guid, Vector3> _uiTurnById;
    mutable std::optional<std::map<ElixirType, Ref<TargetBox>>> _elixirTargetBoxes;
};
