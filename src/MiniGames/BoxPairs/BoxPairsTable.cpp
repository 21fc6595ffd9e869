/*
 * Joins the generator that makes the boxes to the checker that judges the taps. InitWith prepares
 * both and has to run before GenerateItems, because each new box is wired to the checker as it is
 * announced. From then on taps go from the box straight to the checker, and the table mostly
 * forwards calls to the generator and picks the box for the hint.
 */
#include "MiniGames/BoxPairs/BoxPairsTable.h"

#include "Data/Save/GameSaveData.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "MiniGames/BoxPairs/BoxPairsContainer.h"
#include "MiniGames/BoxPairs/BoxPairsGenerator.h"
#include "MiniGames/BoxPairs/BoxPairsTargetChecker.h"
#include "UI/Tutorials/BoxPairsTutorialTableModule.h"

REGISTER_COMPONENT(BoxPairsTable, TableWithTutorial);

void BoxPairsTable::Describe(Fields<BoxPairsTable>& fields) {
    fields.Add("_generator", &BoxPairsTable::_generator);
}

int BoxPairsTable::GenerationLayer() const {
    return _generator->GenerationLayer();
}

void BoxPairsTable::SetGenerationLayer(int layer) {
    _generator->SetGenerationLayer(layer);
}

void BoxPairsTable::InitWith(std::span<const Ref<Item>> targetItems, int trashCount) {
    BoxPairsGenerator& generator = *_generator;
    generator.InitWith(targetItems, trashCount);
    // Removing before adding keeps a single subscription when the table is initialised again.
    generator.ItemGenerated.Remove(this, &BoxPairsTable::OnItemGenerated);
    generator.ItemGenerated.Add(this, &BoxPairsTable::OnItemGenerated);

    const auto boxes = CustomTargetBoxes();
    _targetChecker = boxes.empty() ? nullptr : dynamic_cast<BoxPairsTargetChecker*>(boxes.front().Get());
    if (!_targetChecker)
        throw NullReferenceError("BoxPairsTable: Set up BoxPairsTargetChecker as a CustomBox!");
    // The checker gets each good once although the generator hides it twice: three goods make six
    // boxes and three pairs to collect.
    _targetChecker->InitWith(std::vector<Ref<Item>>(targetItems.begin(), targetItems.end()));
    TryShowTutorial();
}

void BoxPairsTable::GenerateItems(Callback<> callback) {
    _generator->GenerateItems(std::move(callback));
}

std::vector<Ref<ItemsGenerator>> BoxPairsTable::GetItemsGenerators() const {
    return {_generator.Get()};
}

void BoxPairsTable::DestroyAllItems() {
    _generator->DestroyAllItems();
}

void BoxPairsTable::DestroyCollectedItems() {
    _generator->DestroyCollectedItems();
}

void BoxPairsTable::UnlinkItems(std::span<const Ref<Item>> items) {
    _generator->UnlinkItems(items);
}

TutorialTableModule* BoxPairsTable::TutorialModule() {
    // The save flag is consulted only to create the module; one that already exists is returned
    // whatever the flag says by then.
    if (!TutorialModuleInternal && GameSaveData::Instance().Tutorial().FirstBoxPairsTap)
        TutorialModuleInternal = std::make_unique<BoxPairsTutorialTableModule>(*this, TutorialOffset);
    return TutorialModuleInternal.get();
}

TableWithTutorial::TutorialTargets BoxPairsTable::GetTutorialTargets() {
    const BoxPairsGenerator* generator = _generator.Get();
    if (!generator)
        return {};
    const BoxPairsContainer* selected = _targetChecker ? _targetChecker->SelectedContainer() : nullptr;
    for (const Ref<Item>& item : generator->Items()) {
        Item* live = item.Get();
        if (!live)
            continue;
        if (!selected)
            return {&live->GetTransform(), &live->GetTransform()};
        const BoxPairsContainer* container = live->TryGetModule<BoxPairsContainer>();
        // The test is the same comparison the checker makes on the second tap, so the hinted box
        // is one it accepts as a match. With boxes A, B, A and the first A selected, that A is
        // skipped as the selection, B differs, and the last A is returned.
        if (container && container != selected && Item::Comparer(container->TargetItem, selected->TargetItem))
            return {&live->GetTransform(), &live->GetTransform()};
    }
    return {};
}

void BoxPairsTable::OnItemGenerated(Item& item) {
    if (BoxPairsContainer* container = item.TryGetModule<BoxPairsContainer>())
        if (BoxPairsTargetChecker* checker = _targetChecker.Get()) {
            // A box must report each tap once. With a double subscription one tap would count as
            // two, and the box would close as soon as it opened.
            container->Tapped.Remove(checker, &BoxPairsTargetChecker::OnContainerTapped);
            container->Tapped.Add(checker, &BoxPairsTargetChecker::OnContainerTapped);
        }
    TableWithTutorial::OnItemGenerated(item);
}

void BoxPairsTable::OnDestroy() {
    // The generator may be gone before the table, hence the check.
    if (BoxPairsGenerator* generator = _generator.Get())
        generator->ItemGenerated.RemoveAll(this);
}
