/*
 * Turns a list of catalogue templates into goods in the scene. InitWith fills the list,
 * GenerateItems starts a routine that clones it one good at a time, and each clone is set up,
 * listed and announced through ItemGenerated. The templates and the goods made are separate lists:
 * Deinit drops the first and leaves the second, along with any running wave, until
 * DestroyAllItems. Deriving generators can change the choice of wrong goods and the setup of each
 * clone by overriding the virtual methods.
 */
#include "Items/Generators/ItemsGenerator.h"

#include "Data/Catalogue/IItemsCatalogue.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Items/Generators/ItemsGeneratorDistribution.h"
#include "Items/Modules/AlternateViewModule.h"
#include "Utilities/Extensions/ArrayExtensions.h"

#include <algorithm>

REGISTER_COMPONENT(ItemsGenerator, Component);

void ItemsGenerator::Describe(Fields<ItemsGenerator>& fields) {
    fields.Add("_generationRoot", &ItemsGenerator::_generationRoot);
    fields.Add("_lid", &ItemsGenerator::_lid);
    fields.Add("_initialDelay", &ItemsGenerator::_initialDelay);
    fields.Add("_generationDelay", &ItemsGenerator::_generationDelay);
    fields.Add("_generationLayer", &ItemsGenerator::_generationLayer);
    fields.Add("_generateForce", &ItemsGenerator::_generateForce);
    fields.Add("_isShuffleEnabled", &ItemsGenerator::_isShuffleEnabled);
    fields.Add("_itemsViewVariantsEnabled", &ItemsGenerator::_itemsViewVariantsEnabled);
    fields.Add("_itemsScale", &ItemsGenerator::_itemsScale);
    fields.Add("_inputColliderRad", &ItemsGenerator::_inputColliderRad);
    fields.Add("_itemsPhysicMaterial", &ItemsGenerator::_itemsPhysicMaterial);
    fields.Add("_itemsCollisionMode", &ItemsGenerator::_itemsCollisionMode);
}

void ItemsGenerator::OnCreate() {
    _generatorDistribution = Owner().GetComponent<ItemsGeneratorDistribution>();
}

namespace {

// The available goods of the targets' categories, each passed through the generator's filter.
template <class Filter>
std::vector<Ref<Item>> TrashPool(std::span<const Ref<Item>> targetItems, Filter&& filter) {
    const IItemsCatalogue& catalogue = IItemsCatalogue::Current();
    std::vector<ItemCategory> categories;
    for (const Ref<Item>& target : targetItems) {
        // Categories are gathered without repeats, so that two targets of one category do not
        // enter its goods twice.
        const ItemCategory category = catalogue.GetCategoryFor(target->Id());
        if (category != ItemCategory::None)
            Quib::Extensions::AddExclusive(categories, category);
    }
    std::vector<Ref<Item>> pool;
    for (ItemCategory category : categories)
        for (const CatalogueGood& good : catalogue.GetItems(category)) {
            Ref<Item> item = good.As<Item>();
            if (!item || !item->IsAvailable())
                continue;
            // The filter sees only available goods, and whatever it returns goes into the pool
            // without a second availability test.
            if (Ref<Item> selected = filter(item))
                pool.push_back(selected);
        }
    return pool;
}

} // namespace

void ItemsGenerator::InitWith(std::span<const Ref<Item>> targetItems, int trashCount) {
    ItemsToGenerate.emplace(targetItems.begin(), targetItems.end());
    if (trashCount > 0) {
        const auto pool = TrashPool(targetItems, [this](Ref<Item> item) { return SelectAvailableTrashItem(item); });
        const auto extras = Quib::Extensions::GetRandom(pool, trashCount, true);
        ItemsToGenerate->insert(ItemsToGenerate->end(), extras.begin(), extras.end());
    }
    HideLid();
    _isInitialized = true;
}

void ItemsGenerator::Deinit() {
    ItemsToGenerate.reset();
    ShowLid();
    _isInitialized = false;
}

void ItemsGenerator::GenerateItems(Callback<> callback) {
    // The handle is kept so that DestroyAllItems can stop the wave while it waits.
    _waves.push_back(StartRoutine(Wave(std::move(callback))));
}

Routine ItemsGenerator::Wave(Callback<> callback) {
    if (!ItemsToGenerate)
        co_return;
    // This reorders ItemsToGenerate itself, so it has to come before the copy below, and the next
    // wave starts from the order left here.
    if (_isShuffleEnabled)
        Quib::Extensions::Shuffle(*ItemsToGenerate);
    // Goods of earlier waves stay listed; this wave's are appended after them.
    if (!GeneratedItems) {
        GeneratedItems.emplace();
        GeneratedItems->reserve(ItemsToGenerate->size());
    }
    // A new InitWith may replace the list while this wave still runs; the wave makes the goods it began with.
    const std::vector<Ref<Item>> templates = *ItemsToGenerate;
    // A delay of 0 or less skips the wait altogether, so with both delays at 0 the whole wave is
    // made in one go.
    if (_initialDelay > 0)
        co_await Seconds(_initialDelay);
    for (const Ref<Item>& original : templates) {
        // An unset or destroyed template is passed over without using up a generation delay.
        if (!original)
            continue;
        ClonePlacement placement;
        placement.parent = GenerationRoot();
        Item& copy = World::Current().Clone(*original, placement);
        // The order matters to listeners: by the time ItemGenerated is raised the good is placed,
        // scaled and listed, but has not yet been pushed.
        SetupItemInstance(copy);
        AddGeneratedItem(copy);
        CallItemGenerated(copy);
        if (Rigidbody* body = copy.GetRigidbody())
            body->AddForce(_generateForce, ForceKind::Impulse);
        // The wait also follows the last good. With an initial delay of 1, a generation delay of
        // 0.5 and 4 goods, they appear at 1, 1.5, 2 and 2.5 seconds at the earliest, and the
        // callback runs at 3.
        if (_generationDelay > 0)
            co_await Seconds(_generationDelay);
    }
    callback();
}

void ItemsGenerator::SetupItemInstance(Item& item) {
    Transform& transform = item.GetTransform();
    // This is a world position, so the parent given at cloning does not shift it. Without a
    // distribution every good starts at the generator's own position.
    transform.SetPosition(_generatorDistribution ? _generatorDistribution->GetPosition() : GetTransform().Position());
    item.SetLayer(_generationLayer);
    if (_itemsPhysicMaterial)
        item.SetPhysicMaterial(*_itemsPhysicMaterial);
    if (Rigidbody* body = item.GetRigidbody(); body && _itemsCollisionMode != CollisionMode::Discrete)
        body->SetCollisionMode(_itemsCollisionMode);
    // The scale is local and the same on each axis, so a scaled generation root still multiplies
    // it.
    if (_itemsScale > 0)
        transform.SetLocalScale(Vector3(_itemsScale));
    if (_itemsViewVariantsEnabled)
        if (AlternateViewModule* views = item.TryGetModule<AlternateViewModule>(true))
            views->TrySelectRandomView();
}

void ItemsGenerator::SetParameters(float initialDelay, float generationDelay, Ref<Transform> generationRoot,
                                   int generationLayer, float itemsScale,
                                   std::optional<PhysicsMaterial> itemsMaterial) {
    // A running wave reads these fields afresh for each good, so a change reaches the goods it has
    // yet to make. An empty material leaves each good its own.
    _initialDelay = initialDelay;
    _generationDelay = generationDelay;
    _generationRoot = generationRoot;
    _generationLayer = generationLayer;
    _itemsScale = itemsScale;
    _itemsPhysicMaterial = itemsMaterial;
}

std::span<const Ref<Item>> ItemsGenerator::Items() const {
    if (!GeneratedItems)
        return {};
    // The span views the live list: do not keep it while goods may be added or removed.
    return *GeneratedItems;
}

Transform* ItemsGenerator::GenerationRoot() const {
    // An unset or destroyed root falls back to the generator's own transform.
    if (Transform* root = _generationRoot.Get())
        return root;
    return &GetTransform();
}

void ItemsGenerator::AddGeneratedItem(Item& item) {
    if (!GeneratedItems) {
        GeneratedItems.emplace();
        GeneratedItems->reserve(ItemsToGenerate ? ItemsToGenerate->size() : 0);
    }
    GeneratedItems->push_back(&item);
}

void ItemsGenerator::CallItemGenerated(Item& item) {
    if (_inputColliderRad > 0) {
        // Each call adds another sphere, so call this once per good. As a trigger it can be hit by
        // touches without pushing other goods.
        SphereCollider& touch = item.Owner().AddComponent<SphereCollider>();
        touch.SetRadius(_inputColliderRad);
        touch.SetTrigger(true);
    }
    ItemGenerated.Raise(item);
}

void ItemsGenerator::DestroyAllItems() {
    // A wave still waiting out a delay would otherwise go on adding goods to the emptied list.
    for (RoutineHandle wave : _waves)
        StopRoutine(wave);
    _waves.clear();
    if (!GeneratedItems)
        return;
    for (const Ref<Item>& item : *GeneratedItems)
        if (Item* live = item.Get())
            Destroy(live->Owner());
    // The list is emptied but stays present, so IsItemsGenerated turns false.
    GeneratedItems->clear();
}

void ItemsGenerator::DestroyCollectedItems() {
    if (!GeneratedItems)
        return;
    std::vector<Ref<Item>>& items = *GeneratedItems;
    for (size_t i = 0; i < items.size();) {
        Item* live = items[i].Get();
        if (live && live->IsCollected()) {
            Destroy(live->Owner());
            // The index stays put after an erase because the next good moves into its place: if
            // the goods at 1 and 2 are both collected, erasing 1 brings the other to 1, where it
            // is tested next.
            items.erase(items.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}

void ItemsGenerator::UnlinkItems(std::span<const Ref<Item>> items) {
    if (!GeneratedItems)
        return;
    for (const Ref<Item>& item : items) {
        // Goods that are not listed are skipped. The span passed in must not be the one from
        // Items(), since erasing would shift it under the loop.
        auto found = std::ranges::find(*GeneratedItems, item.Handle(), &Ref<Item>::Handle);
        if (found != GeneratedItems->end())
            GeneratedItems->erase(found);
    }
}

void ItemsGenerator::HideLid() {
    SetLidActive(false);
}

void ItemsGenerator::ShowLid() {
    SetLidActive(true);
}

void ItemsGenerator::SetLidActive(bool active) {
    if (Transform* lid = _lid.Get())
        lid->Owner().SetActive(active);
}
