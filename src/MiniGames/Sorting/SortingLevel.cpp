/*
 * Runs a sorting round, with an extra announcement while the save counts no finished one.
 * StartLevel takes the spoiled or basic variant from the table, and the tracking name and the
 * saved flags follow it. The announcement is shown after a delay and is taken down by the first
 * drag or by the level's end, whichever comes first. For the result box, samples are filtered
 * through the catalogue.
 */
#include "MiniGames/Sorting/SortingLevel.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Data/Save/GameSaveData.h"
#include "Input/QyInputManager.h"
#include "Items/Generators/ItemsGenerator.h"
#include "MiniGames/Sorting/SortingTable.h"
#include "UI/Announcers/Announcer.h"
#include "UI/Hud/QuillHudManager.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

REGISTER_ENUM(SortingLevel::SetupType, {"Random", 0}, {"Spoiled", 1}, {"TwoBoxes", 2}, {"ThreeBoxes", 3},
              {"FourBoxes", 4});

bool SortingLevel::IsTutorialSession() {
    // The count rises in PrepareLevelToEnd, so this holds through the whole first round and turns
    // false as that round ends.
    return GameSaveData::Instance().SortingPlayedCount() == 0;
}

std::string SortingLevel::TrackingName() const {
    // StartLevel sets the flag, so the name is settled only once the level has started.
    return std::string("sorting_") + (_isSpoiledSorting ? "spoiled" : "basic");
}

void SortingLevel::PrepareInput() {
    QyInputManager* input = QyInputManager::Instance();
    if (!input)
        return;
    input->SetDragPlaneShift(DragPlaneDistance);
    input->SetActiveProcessor(QyInputManager::Processor::Magnet);
    input->SetGrabAnchor(0);
}

void SortingLevel::StartLevel(Table& table, std::span<const Ref<TargetBox>> targetBoxes) {
    FoodLevel::StartLevel(table, targetBoxes);
    auto* sorting = dynamic_cast<SortingTable*>(&table);
    if (sorting)
        _isSpoiledSorting = sorting->IsSpoiledSorting();
    if (!IsTutorialSession())
        return;
    // The delayed call may run after the level or the table is gone, so it holds references it can
    // check instead of bare pointers.
    Ref<SortingLevel> self = this;
    Ref<Table> tableRef = &table;
    Quib::Extensions::Delayed(
        table,
        [self, tableRef] {
            SortingLevel* level = self.Get();
            QuillHudManager* hud = QuillHudManager::Instance();
            Announcer* announcer = hud ? hud->GetAnnouncer() : nullptr;
            // A level that ended during the delay must not put up a text, as its own clean-up has
            // already run.
            if (!level || !announcer || level->IsLevelFinished())
                return;
            announcer->Show(TutorialAnnounceText, 0, announcer->GoodOutlineColor());
            // Kept so that HideAnnouncer acts only if this level has shown a text.
            level->_announcer = announcer;
            if (auto* live = dynamic_cast<SortingTable*>(tableRef.Get()))
                live->FirstItemDrag.Add(level, [self] {
                    if (SortingLevel* current = self.Get())
                        current->HideAnnouncer();
                });
        },
        TutorialAnnounceDelay);
}

void SortingLevel::PrepareLevelToEnd() {
    GameSaveData& save = GameSaveData::Instance();
    // From here on IsTutorialSession is false, also for the base class's ending steps below.
    save.SetSortingPlayedCount(save.SortingPlayedCount() + 1);
    if (_isSpoiledSorting)
        save.SetIsSpoiledSortingPlayed(true);
    else
        save.SetIsBaseSortingPlayed(true);
    FoodLevel::PrepareLevelToEnd();
    HideAnnouncer();
}

Ref<ItemsGenerator> SortingLevel::PrepareFinalOrderContentGenerator(TargetBox& box,
                                                                    std::span<const Ref<Item>> targetSamples,
                                                                    const PhysicsMaterial& samplesMaterial) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    std::vector<Ref<Item>> known;
    // A sample goes on only if the catalogue knows its id: of three samples with one unknown, two
    // are passed. Without a catalogue the list is empty.
    for (const Ref<Item>& sample : targetSamples)
        if (sample && library && library->GetItem(sample->Id()))
            known.push_back(sample);
    return FoodLevel::PrepareFinalOrderContentGenerator(box, known, samplesMaterial);
}

void SortingLevel::HideAnnouncer() {
    if (Announcer* announcer = _announcer.Get())
        announcer->Hide();
    // Forgetting the announcer makes a second call harmless: after the first drag has hidden the
    // text, the level's end does not hide it again.
    _announcer = nullptr;
}
