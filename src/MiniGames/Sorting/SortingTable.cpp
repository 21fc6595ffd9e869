/*
 * Sets up a round of sorting: picks a group of boxes with one generator each, has the generators
 * pour all kinds mixed, and asks of each box the full number of copies of one kind. InitWith comes
 * first, because it fills _activeGenerators, which the generation, layer and clean-up methods
 * walk, and stores the spoiled id that OnItemGenerated compares. Goods report their drags back
 * here, which hides the tutorial and lets it show again. In a spoiled sorting with insects,
 * completing the spoiled box sends the listed insects to its area.
 */
#include "MiniGames/Sorting/SortingTable.h"

#include "Customers/Insect.h"
#include "Customers/InsectsTableModule.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/System/Log.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Generators/ItemsGenerator.h"
#include "Items/InputModules/DragWithinRoomModule.h"
#include "Items/Modules/Data/SpoiledItemDataModule.h"
#include "MiniGames/Sorting/SortingLevel.h"
#include "UI/Tutorials/TapTutorialTableModule.h"
#include "Utilities/Components/Area.h"

#include <algorithm>
#include <memory>

REGISTER_COMPONENT(SortingTable, TableWithTutorial);

void SortingTable::BoxSetup::Describe(Fields<BoxSetup>& fields) {
    fields.Add("Generator", &BoxSetup::Generator);
    fields.Add("Box", &BoxSetup::Box);
    fields.Add("InsectsArea", &BoxSetup::InsectsArea);
}

void SortingTable::TableSetup::Describe(Fields<TableSetup>& fields) {
    fields.Add("Root", &TableSetup::Root);
    fields.Add("Boxes", &TableSetup::Boxes);
}

// The other private fields are left out: InitWith and the methods it calls fill them at run time.
void SortingTable::Describe(Fields<SortingTable>& fields) {
    fields.Add("_insectsModule", &SortingTable::_insectsModule);
    fields.Add("_spoiledItemsVfx", &SortingTable::_spoiledItemsVfx);
    fields.Add("_setups", &SortingTable::_setups);
}

std::vector<Ref<Item>> SortingTable::Items() const {
    std::vector<Ref<Item>> items;
    for (const Ref<ItemsGenerator>& generator : _activeGenerators)
        if (ItemsGenerator* live = generator.Get()) {
            const auto made = live->Items();
            items.insert(items.end(), made.begin(), made.end());
        }
    return items;
}

// One finished generator is enough for true, whereas the callback of GenerateItems waits for
// several. Without active generators the answer is false.
bool SortingTable::IsItemsGenerated() const {
    return std::ranges::any_of(_activeGenerators, [](const Ref<ItemsGenerator>& generator) {
        return generator && generator->IsItemsGenerated();
    });
}

int SortingTable::GenerationLayer() const {
    for (const Ref<ItemsGenerator>& generator : _activeGenerators)
        if (ItemsGenerator* live = generator.Get())
            return live->GenerationLayer();
    return 0;
}

void SortingTable::SetGenerationLayer(int layer) {
    for (const Ref<ItemsGenerator>& generator : _activeGenerators)
        if (ItemsGenerator* live = generator.Get())
            live->SetGenerationLayer(layer);
}

// The order of the pair matters: the first item's module must name an item with the second one's
// id. A match also stores that id and, when the settings allow at least one insect, creates the
// empty list that SpawnInsects fills.
bool SortingTable::TestSpoiled(std::span<const Ref<Item>> targetItems) {
    if (targetItems.size() != 2 || !targetItems[0] || !targetItems[1])
        return false;
    const auto* module = targetItems[0]->TryGetModule<SpoiledItemDataModule>(true);
    const Item* spoiled = module ? module->Data().Get() : nullptr;
    if (!spoiled || spoiled->Id() != targetItems[1]->Id())
        return false;
    _spoiledItemId = spoiled->Id();
    if (GameSettings::RequireInstance().InsectsSortingCount().y > 0)
        _insectsToMove.emplace();
    return true;
}

// Only an exact number of boxes fits, and one of the fitting set-ups is drawn at random. The upper
// bound of Range is exclusive, so the draw is a valid index into the list.
int SortingTable::ChooseSetup(size_t kinds) const {
    std::vector<int> fitting;
    for (size_t i = 0; i < _setups.size(); ++i)
        if (_setups[i].Boxes.size() == kinds)
            fitting.push_back(int(i));
    if (fitting.empty())
        return -1;
    return fitting[size_t(Random::Shared().Range(0, int(fitting.size())))];
}

int SortingTable::ChooseMultiplier(size_t kinds) {
    const GameSettings& settings = GameSettings::RequireInstance();
    Vector2Int range = kinds == 3   ? settings.SortingMultiplicationForThree()
                       : kinds == 4 ? settings.SortingMultiplicationForFour()
                                    : settings.SortingMultiplicationForTwo();
    // The + 1 makes the upper setting reachable: a range of 3 to 5 becomes Range(3, 6) and gives
    // 3, 4 or 5.
    return Random::Shared().Range(range.x, range.y + 1);
}

void SortingTable::InitWith(std::span<const Ref<Item>> targetItems, int trashCount) {
    // Done before any box is handled, since SpawnInsects recognises the spoiled box by the id
    // stored here.
    _isSpoiledSorting = TestSpoiled(targetItems);
    const size_t kinds = targetItems.size();
    // These defaults serve the first sorting level with two kinds, which skips both random
    // choices.
    int setupIndex = 0;
    int multiplier = TutorialItemsCount;
    if (!(SortingLevel::IsTutorialSession() && kinds == 2 && !_setups.empty())) {
        setupIndex = ChooseSetup(kinds);
        multiplier = ChooseMultiplier(kinds);
    }
    // The size test guards the fixed index 0; ChooseSetup already returns an exact fit or -1. On
    // failure no generator is made active, so on a fresh table GenerateItems calls back at once.
    if (setupIndex < 0 || _setups[size_t(setupIndex)].Boxes.size() < kinds) {
        Log::Error("[SortingTable] {0} has no set-up of {1} boxes", Owner().Name(), kinds);
        TableWithTutorial::InitWith(targetItems, trashCount);
        return;
    }

    const TableSetup& setup = _setups[size_t(setupIndex)];
    if (SceneObject* root = setup.Root.Get())
        root->SetActive(true);
    // One slot per kind. A slot stays null when its box set-up has no generator, so the loops over
    // this list test each entry.
    _activeGenerators.assign(kinds, Ref<ItemsGenerator>());

    std::vector<Ref<Item>> pour;
    for (int i = 0; i < multiplier; ++i)
        pour.insert(pour.end(), targetItems.begin(), targetItems.end());
    const bool withInsects = _isSpoiledSorting && GameSettings::RequireInstance().IsInsectsEnabled() && _insectsModule;
    for (size_t i = 0; i < kinds; ++i) {
        const BoxSetup& boxSetup = setup.Boxes[i];
        _activeGenerators[i] = boxSetup.Generator;
        if (ItemsGenerator* generator = boxSetup.Generator.Get())
            generator->InitWith(pour, 0);
        if (TargetBox* box = boxSetup.Box.Get()) {
            // Every generator is given multiplier copies of this kind, so the box wants kinds
            // times multiplier. With 3 kinds and a multiplier of 4, one generator gets 12 goods,
            // the three together 36, and each box wants 12.
            box->InitWith(std::vector<Ref<Item>>(kinds * size_t(multiplier), targetItems[i]));
            CustomBoxes().push_back(box);
        }
        if (withInsects)
            SpawnInsects(boxSetup);
    }
    TableWithTutorial::InitWith(targetItems, trashCount);
}

// Needs _insectsModule to be set, which InitWith checks, and the box to be filled already: its
// first target tells its kind, which is enough because InitWith gives a box copies of a single
// item.
void SortingTable::SpawnInsects(const BoxSetup& setup) {
    TargetBox* box = setup.Box.Get();
    if (!box)
        return;
    const bool isSpoiledBox =
        !box->TargetItems().empty() && box->TargetItems().front() && box->TargetItems().front()->Id() == _spoiledItemId;
    if (isSpoiledBox) {
        box->TargetCompleted.Add(this, &SortingTable::OnSpoiledBoxCompleted);
        _spoiledArea = setup.InsectsArea;
    }
    const Vector2Int range = GameSettings::RequireInstance().InsectsSortingCount();
    const int count = Random::Shared().Range(range.x, range.y + 1);
    for (int i = 0; i < count; ++i) {
        Insect* insect = _insectsModule->SpawnTo(setup.InsectsArea, true);
        // Insects of the spoiled box already crawl where the others will go, so they stay off the
        // list.
        if (insect && !isSpoiledBox && _insectsToMove)
            _insectsToMove->push_back(insect);
    }
}

void SortingTable::GenerateItems(Callback<> callback) {
    const auto working = std::ranges::count_if(_activeGenerators, [](const Ref<ItemsGenerator>& generator) {
        return generator && generator->IsInitialized();
    });
    if (working == 0) {
        callback();
        return;
    }
    // Shared by the callbacks, which may run after this method has returned. The count is set
    // before the first generator starts, so an immediate answer cannot bring it to zero early:
    // from 3 it goes to 2, 1, 0, and only the last step calls back.
    auto remaining = std::make_shared<std::ptrdiff_t>(working);
    for (const Ref<ItemsGenerator>& generator : _activeGenerators)
        if (ItemsGenerator* live = generator.Get())
            live->GenerateItems(Callback<>(this, [remaining, callback] {
                if (--*remaining == 0)
                    callback();
            }));
}

std::vector<Ref<ItemsGenerator>> SortingTable::GetItemsGenerators() const {
    return _activeGenerators;
}

void SortingTable::DestroyAllItems() {
    for (const Ref<ItemsGenerator>& generator : _activeGenerators)
        if (ItemsGenerator* live = generator.Get())
            live->DestroyAllItems();
}

void SortingTable::DestroyCollectedItems() {
    for (const Ref<ItemsGenerator>& generator : _activeGenerators)
        if (ItemsGenerator* live = generator.Get())
            live->DestroyCollectedItems();
}

void SortingTable::UnlinkItems(std::span<const Ref<Item>> items) {
    for (const Ref<ItemsGenerator>& generator : _activeGenerators)
        if (ItemsGenerator* live = generator.Get())
            live->UnlinkItems(items);
}

TutorialTableModule* SortingTable::TutorialModule() {
    if (!IsTutorialInited) {
        IsTutorialInited = true;
        TutorialModuleInternal = std::make_unique<TapTutorialTableModule>(*this);
    }
    return TutorialModuleInternal.get();
}

void SortingTable::OnItemGenerated(Item& item) {
    TableWithTutorial::OnItemGenerated(item);
    item.DragBegan.Add(this, &SortingTable::OnItemDragBegan);
    item.GetRequiredModule<DragWithinRoomModule>();
    if (!_isSpoiledSorting || item.Id() != _spoiledItemId)
        return;
    if (const SceneObject* vfx = _spoiledItemsVfx.Get()) {
        ClonePlacement placement;
        placement.parent = &item.GetTransform();
        SceneObject& copy = Clone(*vfx, placement);
        copy.GetTransform().SetLocalPosition(Vector3(0));
    }
}

void SortingTable::OnItemDragBegan(Item& item, PointerEvent&) {
    if (TutorialTableModule* module = TutorialModule())
        module->HideTutorial();
    // Removing first keeps a single subscription even if a drag begins again before its end was
    // reported.
    item.DragEnded.Remove(this, &SortingTable::OnItemDragEnded);
    item.DragEnded.Add(this, &SortingTable::OnItemDragEnded);
    // Clearing the listeners after the raise is what keeps later drags from reaching them again.
    if (!FirstItemDrag.IsEmpty()) {
        FirstItemDrag.Raise();
        FirstItemDrag.Clear();
    }
}

void SortingTable::OnItemDragEnded(Item& item, PointerEvent&) {
    item.DragEnded.Remove(this, &SortingTable::OnItemDragEnded);
    TryShowTutorial();
}

void SortingTable::OnSpoiledBoxCompleted() {
    ::Area* area = _spoiledArea.Get();
    // The list is absent, not just empty, when the sorting has no insects to move.
    if (!_insectsToMove || !area)
        return;
    for (const Ref<Insect>& insect : *_insectsToMove)
        if (Insect* live = insect.Get()) {
            live->SetZone(area);
            live->StartMoving();
        }
}
