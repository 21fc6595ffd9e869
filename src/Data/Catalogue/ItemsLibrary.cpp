/*
 * Answers questions about the goods: their category, price, icon, interface material and variants,
 * and which of them the shop offers next. BuildRuntimeCache goes first: it walks the entries,
 * fills the maps keyed by GUID and installs this object as the current catalogue; lookups such as
 * GetItem and GetCategoryFor find nothing until then. Questions about a category end in
 * FirstEntryOf, which picks the first entry of that category. The shop path runs from
 * SaleCandidates and GetPriceFor to GetItemsForSale, which records in the save what it offered
 * last, and a purchase ends in BuyItem.
 */
#include "Data/Catalogue/ItemsLibrary.h"

#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Content/AssetType.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Scene/World.h"
#include "Engine/System/Log.h"
#include "Items/Boxes/CandiesTargetBox.h"
#include "Items/Boxes/OrderTray.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Item.h"
#include "Items/Modules/BlenderItemFilters.h"
#include "Items/Modules/Data/BoxPairsSizeDataModule.h"
#include "Items/Modules/Data/HalfItemDataModule.h"
#include "Items/Modules/Data/SizeDataModule.h"
#include "Items/Modules/Data/SpoiledItemDataModule.h"
#include "Items/Modules/ItemsGroup.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

REGISTER_ASSET(ItemsLibrary, Asset);

namespace {

/// Room the group lookup starts with.
constexpr size_t GroupsCapacity = 32;

std::string CategoryName(ItemCategory category) {
    return EnumNames::NameOf(typeid(ItemCategory), int64_t(category));
}

// The owner's name, not the good's own Name(); the warning in GetItemsForSale prints both.
std::string NameOf(const Item& item) {
    return item.Owner().Name();
}

} // namespace

void IceCreamItemAssets::Describe(Fields<IceCreamItemAssets>& fields) {
    fields.Add("_ball", &IceCreamItemAssets::_ball);
    fields.Add("_fullPlane", &IceCreamItemAssets::_fullPlane);
    fields.Add("_scoopedPlane", &IceCreamItemAssets::_scoopedPlane);
}

void ElixirBoxData::Describe(Fields<ElixirBoxData>& fields) {
    fields.Add("elixirType", &ElixirBoxData::elixirType);
    fields.Add("targetBox", &ElixirBoxData::targetBox);
}

void UiMaterialOverride::Describe(Fields<UiMaterialOverride>& fields) {
    fields.Add("item", &UiMaterialOverride::item);
    fields.Add("material", &UiMaterialOverride::material);
}

void UiTurn::Describe(Fields<UiTurn>& fields) {
    fields.Add("item", &UiTurn::item);
    fields.Add("rotation", &UiTurn::rotation);
}

void ItemAddition::Describe(Fields<ItemAddition>& fields) {
    fields.Add("item", &ItemAddition::item);
    fields.Add("icon", &ItemAddition::icon);
    fields.Add("color", &ItemAddition::color);
    fields.Add("name", &ItemAddition::name);
    fields.Add("offset", &ItemAddition::offset);
}

// The lookup maps and _elixirTargetBoxes are left out because they are derived from the fields
// listed here.
void ItemsLibrary::Describe(Fields<ItemsLibrary>& fields) {
    fields.Add("_categories", &ItemsLibrary::_categories);
    fields.Add("_iceCreamItemAssets", &ItemsLibrary::_iceCreamItemAssets);
    fields.Add("_horrorIceCreamItemAssets", &ItemsLibrary::_horrorIceCreamItemAssets);
    fields.Add("_infinityIceCreamAssets", &ItemsLibrary::_infinityIceCreamAssets);
    fields.Add("_liquiItemAssets", &ItemsLibrary::_liquiItemAssets);
    fields.Add("_burgerItemsOptions", &ItemsLibrary::_burgerItemsOptions);
    fields.Add("_trashBurgerItemsOptions", &ItemsLibrary::_trashBurgerItemsOptions);
    fields.Add("_tray", &ItemsLibrary::_tray);
    fields.Add("_burgersTop", &ItemsLibrary::_burgersTop);
    fields.Add("_trashBurgerTop", &ItemsLibrary::_trashBurgerTop);
    fields.Add("_burgerPatties", &ItemsLibrary::_burgerPatties);
    fields.Add("_iceCube", &ItemsLibrary::_iceCube);
    fields.Add("_fakeNoIceItem", &ItemsLibrary::_fakeNoIceItem);
    fields.Add("_targetBoxes", &ItemsLibrary::_targetBoxes);
    fields.Add("_bag", &ItemsLibrary::_bag);
    fields.Add("_juiceCup", &ItemsLibrary::_juiceCup);
    fields.Add("_candiesTargetBox", &ItemsLibrary::_candiesTargetBox);
    fields.Add("_elixirBoxesData", &ItemsLibrary::_elixirBoxesData);
    fields.Add("_uiMaterial", &ItemsLibrary::_uiMaterial);
    fields.Add("_uiMaterialOverrides", &ItemsLibrary::_uiMaterialOverrides);
    fields.Add("_uiItemAdditions", &ItemsLibrary::_uiItemAdditions);
    fields.Add("_uiTurns", &ItemsLibrary::_uiTurns);
    fields.Add("_groceriesCategoryIcon", &ItemsLibrary::_groceriesCategoryIcon);
    fields.Add("_groceryItems", &ItemsLibrary::_groceryItems);
}

// Uninstalls the catalogue only when it is this one, so destroying another instance leaves the
// installed one in place.
ItemsLibrary::~ItemsLibrary() {
    if (IItemsCatalogue::HasCurrent() && &IItemsCatalogue::Current() == this)
        IItemsCatalogue::SetCurrent(nullptr);
}

// The cast gives nullptr both for a null pointer and for an object that is not an Item, so callers
// need a single test.
Item* ItemsLibrary::ItemOf(const CatalogueGood& good) {
    return dynamic_cast<Item*>(good.Get());
}

void ItemsLibrary::BuildRuntimeCache() {
    size_t total = 0;
    for (const ItemsCategory& entry : _categories)
        total += entry.Items().size();
    // Without the clearing, a second run would meet the GUIDs of the first and throw.
    _itemsById.clear();
    _categoryById.clear();
    _groupByMember.clear();
    _itemsById.reserve(total);
    _categoryById.reserve(total);
    _groupByMember.reserve(GroupsCapacity);

    for (const ItemsCategory& entry : _categories) {
        for (const Ref<Item>& good : entry.Items()) {
            Item& item = *good;
            const Guid id = item.Id();
            // Items() already drops repeats inside an entry, so a hit here means that two entries
            // list the same GUID.
            if (auto cached = _itemsById.find(id); cached != _itemsById.end()) {
                const Item& other = *cached->second;
                throw std::runtime_error(fmt::format(
                    "Failed to cache item '{}' ({}) [id = {}]. An item with the same is already exists: '{}' ({})",
                    NameOf(item), CategoryName(entry.Category()), id.ToString(), NameOf(other),
                    CategoryName(_categoryById.at(id))));
            }
            _itemsById.emplace(id, good);
            _categoryById.emplace(id, entry.Category());

            if (ItemsGroup* group = item.TryGetModule<ItemsGroup>(true))
                for (const Ref<Item>& member : group->Items()) {
                    // A group may list itself. Counting it as its own member would drop it from
                    // the shop and from GetItems with excludeGroupNestedItems.
                    if (!member || member->Id() == id)
                        continue;
                    // An existing slot is left alone, so a member listed twice by one group passes
                    // and only a different group throws.
                    auto [slot, added] = _groupByMember.try_emplace(member->Id(), group);
                    if (!added && slot->second.Get() != group)
                        throw std::runtime_error("Failed to add item '" + NameOf(*member) + "' to group '" +
                                                 group->Owner().Name() + "' because it is already added to group '" +
                                                 slot->second->Owner().Name() + "'");
                }

            // The false keeps this out of the save, so free goods are made available anew on each
            // run; BuyItem passes true.
            if (std::ranges::any_of(entry.FreeItems(),
                                    [&](const Ref<Item>& free) { return Item::Comparer(free, good); }))
                item.SetAvailable(true, false);
        }
    }

    _uiMaterialById.clear();
    // emplace keeps the first entry for a GUID, so a later override of the same good has no
    // effect. The additions and turns below follow the same rule.
    for (const UiMaterialOverride& entry : _uiMaterialOverrides)
        if (entry.item)
            _uiMaterialById.emplace(entry.item->Id(), entry.material);
    // This map fills on demand in SetUIMaterialTo and owns its materials, so clearing it destroys
    // the copies made so far.
    _uiMaterialByTexture.clear();
    _additionById.clear();
    // The map holds positions, so _uiItemAdditions must keep its order and length afterwards:
    // UiItemAdditionFor indexes it without a range check.
    for (size_t i = 0; i < _uiItemAdditions.size(); ++i)
        if (const Ref<Item>& item = _uiItemAdditions[i].item)
            _additionById.emplace(item->Id(), i);
    _uiTurnById.clear();
    for (const UiTurn& turn : _uiTurns)
        if (turn.item)
            _uiTurnById.emplace(turn.item->Id(), turn.rotation);

    // Installed last, so an exception above leaves the current catalogue as it was.
    IItemsCatalogue::SetCurrent(this);
}

CatalogueGood ItemsLibrary::GetItem(const Guid& id) const {
    auto found = _itemsById.find(id);
    return found == _itemsById.end() ? CatalogueGood() : CatalogueGood(found->second.Get());
}

ItemCategory ItemsLibrary::GetCategoryFor(const Guid& id) const {
    auto found = _categoryById.find(id);
    return found == _categoryById.end() ? ItemCategory::None : found->second;
}

CatalogueGood ItemsLibrary::IceCube() const {
    return _iceCube.Get();
}

// Walks the entries one by one, so it is slower than a map lookup but works before
// BuildRuntimeCache. The goods need no null test because Items() leaves empty references out.
bool ItemsLibrary::IsItemExist(const Guid& id) const {
    for (const ItemsCategory& entry : _categories)
        for (const Ref<Item>& good : entry.Items())
            if (good->Id() == id)
                return true;
    return false;
}

bool ItemsLibrary::IsItemGrocery(const Guid& id) const {
    if (_groceryItems.empty())
        return false;
    // The comparison is of text, so a listed GUID counts only when it is spelled exactly as
    // ToString writes it.
    return std::ranges::find(_groceryItems, id.ToString()) != _groceryItems.end();
}

const ZorvTools::UI::Sprite* ItemsLibrary::GetMissionIconFor(const Guid& id) const {
    // The grocery list wins over the category: when the groceries icon has no texture the answer
    // is nullptr, with no fall back to the category's icon.
    if (IsItemGrocery(id))
        return _groceriesCategoryIcon.texture ? &_groceriesCategoryIcon : nullptr;
    const ItemsCategory* entry = FirstEntryOf(GetCategoryFor(id));
    if (!entry || !entry->MissionIcon().texture)
        return nullptr;
    return &entry->MissionIcon();
}

Vector3 ItemsLibrary::UiTurnFor(const Guid& id) const {
    auto found = _uiTurnById.find(id);
    return found == _uiTurnById.end() ? Vector3(0) : found->second;
}

// The result points into _uiItemAdditions and is valid only while that vector is unchanged.
const ItemAddition* ItemsLibrary::UiItemAdditionFor(const Guid& id) const {
    auto found = _additionById.find(id);
    return found == _additionById.end() ? nullptr : &_uiItemAdditions[found->second];
}

bool ItemsLibrary::IsItemPurchasableWithAds(const Guid& id) const {
    const ItemsCategory* entry = FirstEntryOf(GetCategoryFor(id));
    if (!entry)
        return false;
    // ItemsForAds is the raw list, which may hold empty references, hence the null test.
    return std::ranges::any_of(entry->ItemsForAds(), [&](const Ref<Item>& good) { return good && good->Id() == id; });
}

// Several entries may share a category, and the earliest wins. GetItems, the mission icon and the
// shop see only that entry, while GetAllItems with a category gathers from all of them.
const ItemsCategory* ItemsLibrary::FirstEntryOf(ItemCategory category) const {
    auto entry = std::ranges::find(_categories, category, &ItemsCategory::Category);
    return entry == _categories.end() ? nullptr : &*entry;
}

std::vector<CatalogueGood> ItemsLibrary::GetItems(ItemCategory category) const {
    return GetItems(category, false);
}

// Group members are known from BuildRuntimeCache, so nothing is excluded before it has run. If
// group G holds A and B, an entry with G, A, B and C gives G and C when members are excluded.
std::vector<CatalogueGood> ItemsLibrary::GetItems(ItemCategory category, bool excludeGroupNestedItems) const {
    std::vector<CatalogueGood> goods;
    const ItemsCategory* entry = FirstEntryOf(category);
    if (!entry)
        return goods;
    for (const Ref<Item>& good : entry->Items())
        if (!excludeGroupNestedItems || !IsGroupMember(good->Id()))
            goods.emplace_back(good.Get());
    return goods;
}

std::vector<CatalogueGood> ItemsLibrary::GetAllItems() const {
    std::vector<CatalogueGood> goods;
    for (const ItemsCategory& entry : _categories)
        for (const Ref<Item>& good : entry.Items())
            goods.emplace_back(good.Get());
    return goods;
}

std::vector<CatalogueGood> ItemsLibrary::GetAllItems(ItemCategory category) const {
    std::vector<CatalogueGood> goods;
    for (const ItemsCategory& entry : _categories)
        if (entry.Category() == category)
            for (const Ref<Item>& good : entry.Items())
                goods.emplace_back(good.Get());
    return goods;
}

std::vector<std::string> ItemsLibrary::ItemsNames() const {
    std::vector<std::string> names;
    for (const ItemsCategory& entry : _categories)
        for (const Ref<Item>& good : entry.Items())
            names.push_back(NameOf(*good));
    return names;
}

int ItemsLibrary::GetPriceFor(ItemCategory category) const {
    const std::vector<ItemsCategoryPrices>& prices = GameSettings::RequireInstance().GetItemsCategoryPrices();
    auto row = std::ranges::find(prices, category, &ItemsCategoryPrices::Category);
    if (row == prices.end())
        return 0;
    // A starting price of 100, an increment of 50 and a cost step of 2 give 200. The 0 returned
    // for a missing row is treated by GetItemsForSale as no price.
    return row->StartingPrice + row->PriceIncrement * GameSaveData::Instance().GetCostStepFor(category);
}

std::vector<Ref<Item>> ItemsLibrary::SaleCandidates(const std::vector<Ref<Item>>& list, const Guid& lastOffered) const {
    std::vector<Ref<Item>> candidates;
    for (const Ref<Item>& good : list)
        if (good && !good->IsAvailable() && !IsGroupMember(good->Id()))
            candidates.push_back(good);
    // Moves the goods up to and including the last offered one to the back: [A, B, C] with B
    // offered last becomes [C, A, B]. With C last, the rotation changes nothing. A last good that
    // has become available since is no longer a candidate, so the list then keeps its own order.
    auto last = std::ranges::find_if(candidates, [&](const Ref<Item>& good) { return good->Id() == lastOffered; });
    if (last != candidates.end())
        std::rotate(candidates.begin(), last + 1, candidates.end());
    return candidates;
}

// nullopt means that there is no entry to sell from, an empty vector that the entry has nothing to
// offer now. Although const, the method changes the last offered GUIDs in the save, so repeated
// calls move on through the goods.
std::optional<std::vector<ItemsLibrary::ItemForSale>> ItemsLibrary::GetItemsForSale(ItemCategory category,
                                                                                    int count) const {
    const ItemsCategory* entry = category == ItemCategory::None ? nullptr : FirstEntryOf(category);
    if (!entry)
        return std::nullopt;
    GameSaveData& save = GameSaveData::Instance();
    // References into the save: the assignments in the loop update it directly. Both candidate
    // lists are ordered before the loop overwrites the GUIDs they start from.
    std::map<ItemCategory, Guid>& lastForMoney = save.LastItemOfferedForMoney();
    std::map<ItemCategory, Guid>& lastForAds = save.LastItemOfferedForAds();
    std::vector<Ref<Item>> forMoney = SaleCandidates(entry->ItemsForMoney(), lastForMoney[category]);
    std::vector<Ref<Item>> forAds = SaleCandidates(entry->ItemsForAds(), lastForAds[category]);

    std::vector<ItemForSale> offers;
    // Each round takes one good for money, then one for an advert, until count is used up. With
    // count 3, a price of 100, money [A, B] and adverts [X, Y], the offers are A at 100, X at 0
    // and B at 100; Y is left for a later call.
    while (count > 0) {
        bool offered = false;
        if (!forMoney.empty()) {
            Ref<Item> good = forMoney.front();
            forMoney.erase(forMoney.begin());
            lastForMoney[category] = good->Id();
            int price = GetPriceFor(category);
            // An offer priced 0 would read as an advert offer, so a good without a price is left
            // out and does not lower count.
            if (price > 0) {
                offers.push_back({good, price});
                --count;
                offered = true;
            } else {
                Log::Warning("Failed to get price for item '{}' ({}) in category {}", good->Name(), NameOf(*good),
                             CategoryName(category));
            }
        }
        // count is tested again because the money good may have taken the last place.
        if (count > 0 && !forAds.empty()) {
            Ref<Item> good = forAds.front();
            forAds.erase(forAds.begin());
            lastForAds[category] = good->Id();
            offers.push_back({good, 0});
            --count;
            offered = true;
        }
        // A round without an offer ends the loop. The price belongs to the category, not the good,
        // so the remaining money goods would fail in the same way.
        if (!offered)
            break;
    }
    return offers;
}

// Only the presence of candidates matters here, not their order, so the GUIDs last offered are
// neither read nor changed.
bool ItemsLibrary::HasItemsForSale(ItemCategory category) const {
    const ItemsCategory* entry = category == ItemCategory::None ? nullptr : FirstEntryOf(category);
    if (!entry)
        return false;
    return !SaleCandidates(entry->ItemsForMoney(), Guid::Empty).empty() ||
           !SaleCandidates(entry->ItemsForAds(), Guid::Empty).empty();
}

TargetBox& ItemsLibrary::GetBoxFor(int setting, Transform* parent) const {
    if (_targetBoxes.empty())
        throw std::logic_error("the item catalogue lists no box templates");
    // With three templates, settings 0 to 2 pick their own, while -1 and 3 take the first. The
    // sign is tested before the conversion because a negative int would turn into a huge size_t.
    size_t index = setting < 0 || size_t(setting) >= _targetBoxes.size() ? 0 : size_t(setting);
    ClonePlacement placement;
    placement.parent = parent;
    return World::Current().Clone(*_targetBoxes[index], placement);
}

const std::map<ElixirType, Ref<TargetBox>>& ItemsLibrary::ElixirTargetBoxes() const {
    if (_elixirTargetBoxes)
        return *_elixirTargetBoxes;
    // Built aside and moved into the cache only when complete, so an exception leaves the cache
    // empty and the next call checks the list again.
    std::map<ElixirType, Ref<TargetBox>> boxes;
    for (const ElixirBoxData& data : _elixirBoxesData)
        if (!boxes.try_emplace(data.elixirType, data.targetBox).second)
            throw std::runtime_error(fmt::format("The elixir {} has two boxes in the item catalogue",
                                                 EnumNames::NameOf(typeid(ElixirType), int64_t(data.elixirType))));
    return _elixirTargetBoxes.emplace(std::move(boxes));
}

namespace {

// Records without a ball are skipped before the comparison. The result is a copy, so changing it
// leaves the catalogue's record alone.
IceCreamItemAssets FirstOfBall(const std::vector<IceCreamItemAssets>& records, const Item& ball) {
    auto found = std::ranges::find_if(
        records, [&](const IceCreamItemAssets& record) { return record._ball && Item::Comparer(record._ball, &ball); });
    return found == records.end() ? IceCreamItemAssets{} : *found;
}

} // namespace

IceCreamItemAssets ItemsLibrary::GetIceCreamItemAssets(const Item& item) const {
    return FirstOfBall(_iceCreamItemAssets, item);
}

IceCreamItemAssets ItemsLibrary::GetHorrorIceCreamItemAssets(const Item& item) const {
    return FirstOfBall(_horrorIceCreamItemAssets, item);
}

LiquidItemAssets ItemsLibrary::GetLiquidItemAssets(LiquidType liquidType) const {
    auto found = std::ranges::find(_liquiItemAssets, liquidType, &LiquidItemAssets::_liquidType);
    return found == _liquiItemAssets.end() ? LiquidItemAssets{} : *found;
}

void ItemsLibrary::SetUIMaterialTo(Item& item) {
    MeshDrawer* renderer = item.MeshRenderer();
    if (!renderer)
        return;
    // The override is looked up first, so it applies even when the good has no material of its own
    // or no shared interface material is set.
    if (auto found = _uiMaterialById.find(item.Id()); found != _uiMaterialById.end()) {
        renderer->SetSharedMaterial(found->second);
        return;
    }
    const Material* shared = renderer->SharedMaterial().Get();
    if (!shared || !_uiMaterial)
        return;
    Ref<Texture> texture = shared->MainTexture();
    // Goods with the same texture share one copy, and those without a texture share the copy under
    // key 0.
    uint64_t key = texture ? texture->InstanceId() : 0;
    std::unique_ptr<Material>& cached = _uiMaterialByTexture[key];
    if (!cached) {
        // The texture is set on a copy because setting it on _uiMaterial itself would also alter
        // the template for later copies.
        cached = _uiMaterial->Copy();
        cached->SetMainTexture(texture);
    }
    renderer->SetSharedMaterial(cached.get());
}

// Resolves the GUID through the cache, so BuildRuntimeCache must have run. An unknown GUID ends as
// a null item, which the other overload refuses.
bool ItemsLibrary::BuyItem(const Guid& id) {
    ItemsLibrary* library = Instance();
    return library && BuyItem(ItemOf(library->GetItem(id)));
}

bool ItemsLibrary::BuyItem(Item* item) {
    ItemsLibrary* library = Instance();
    // Membership is tested by GUID, so another object with a listed good's GUID passes too, and
    // SetAvailable is called on the object given. No price is read or charged here.
    if (!item || !library || !library->IsItemExist(item->Id()))
        return false;
    item->SetAvailable(true, true);
    return true;
}

namespace {

// Throws for a good that ItemOf cannot resolve, so the queries below use the reference without a
// test. Lookups by GUID answer with an empty value instead.
Item& Required(const CatalogueGood& good) {
    Item* item = ItemsLibrary::ItemOf(good);
    if (!item)
        throw std::invalid_argument("the item catalogue is asked about something that is not a good");
    return *item;
}

} // namespace

Guid ItemsLibrary::GetId(const CatalogueGood& good) const {
    return Required(good).Id();
}

bool ItemsLibrary::IsAvailable(const CatalogueGood& good) const {
    return Required(good).IsAvailable();
}

// A good without the module is a normal case and gives an empty good; GetHalf works the same way.
CatalogueGood ItemsLibrary::GetSpoiledVersion(const CatalogueGood& good) const {
    const SpoiledItemDataModule* spoiled = Required(good).TryGetModule<SpoiledItemDataModule>();
    return spoiled ? CatalogueGood(spoiled->Data().Get()) : CatalogueGood();
}

CatalogueGood ItemsLibrary::GetHalf(const CatalogueGood& good) const {
    const HalfItemDataModule* half = Required(good).TryGetModule<HalfItemDataModule>();
    return half ? CatalogueGood(half->Data().Get()) : CatalogueGood();
}

// This and the next two queries go by the presence of a module alone, not by what it holds.
bool ItemsLibrary::HasSizes(const CatalogueGood& good) const {
    return Required(good).IsModuleExists<SizeDataModule>();
}

bool ItemsLibrary::IsItemsGroup(const CatalogueGood& good) const {
    return Required(good).IsModuleExists<ItemsGroup>();
}

bool ItemsLibrary::FitsBoxPairs(const CatalogueGood& good) const {
    return Required(good).IsModuleExists<BoxPairsSizeDataModule>();
}

CatalogueGood ItemsLibrary::GetItemForBlender(const CatalogueGood& good) const {
    return BlenderItemFilters::TryGetItemForBlender(Required(good));
}

// Each pointer is reached through the one before it, so a missing drawer or material gives an
// empty texture.
Ref<Texture> ItemsLibrary::GetMainTexture(const CatalogueGood& good) const {
    const MeshDrawer* renderer = Required(good).MeshRenderer();
    const Material* material = renderer ? renderer->SharedMaterial().Get() : nullptr;
    return material ? material->MainTexture() : Ref<Texture>();
}
