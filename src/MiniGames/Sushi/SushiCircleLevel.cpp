/*
 * Puts the tap rules of the sushi belt on top of FoodLevel. PrepareLevelToStart keeps the table
 * and its first custom box; each reconfigured item then asks that table whether a tap counts, and
 * a refused tap ends in OnStatementFailed. The stored box is later moved to the result screen,
 * already filled, so no content generator is made for it.
 */
#include "MiniGames/Sushi/SushiCircleLevel.h"

#include "Engine/Core/RunState.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Items/Actions/ExtendedCollectAction.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Generators/ItemsGenerator.h"
#include "Items/InputModules/DragWithinRoomModule.h"
#include "Items/InputModules/SimpleTapModule.h"
#include "Items/Modules/GrabHitModule.h"
#include "Items/Services/IEmojiAnnouncer.h"
#include "Items/Tables/Table.h"
#include "MiniGames/Sushi/SushiCircleTable.h"

#include <algorithm>
#include <stdexcept>

namespace {

// A function-local static is built on first use, so callers don't depend on the initialisation
// order of other files.
RunStatic<int>& Count() {
    static RunStatic<int> count;
    return count;
}

} // namespace

int SushiCircleLevel::CurrentCount() {
    return *Count();
}

void SushiCircleLevel::SetCurrentCount(int count) {
    *Count() = count;
}

void SushiCircleLevel::PrepareLevelToStart(Table& table, std::span<const Ref<TargetBox>> targetBoxes) {
    const auto boxes = table.CustomTargetBoxes();
    // Without a custom box the reference stays empty, and the result screen falls back to
    // FoodLevel's box.
    _targetBox = boxes.empty() ? Ref<TargetBox>() : boxes.front();
    _sushiTable = dynamic_cast<SushiCircleTable*>(&table);
    FoodLevel::PrepareLevelToStart(table, targetBoxes);
}

TargetBox& SushiCircleLevel::CreateBoxForResultScreen(Transform& boxesRoot, const CustomersOrder& order) {
    if (TargetBox* box = _targetBox.Get()) {
        Transform& transform = box->GetTransform();
        // The local position and rotation are set after the new parent, so that they are relative
        // to boxesRoot.
        transform.SetParent(&boxesRoot, false);
        transform.SetLocalPosition(OrderFakeBoxPosition);
        transform.SetLocalRotation(Quat::Identity);
        return *box;
    }
    return FoodLevel::CreateBoxForResultScreen(boxesRoot, order);
}

Ref<ItemsGenerator> SushiCircleLevel::PrepareFinalOrderContentGenerator(TargetBox&, std::span<const Ref<Item>>,
                                                                        const PhysicsMaterial&) {
    return {};
}

void SushiCircleLevel::ReConfigureItemWithTap(Item& item) {
    if (DragWithinRoomModule* drag = item.TryGetModule<DragWithinRoomModule>())
        Destroy(*drag);
    SimpleTapModule& tap = item.GetRequiredModule<SimpleTapModule>();
    tap.SetAcceptDragAttempt(true);
    Ref<SushiCircleTable> table = _sushiTable;
    // CheckItem counts a wanted piece off as it answers, so evaluating this condition changes the
    // order's state. The captured reference makes the tap fail if the table is gone.
    tap.Statement = [table](Item& piece) { return table && table->CheckItem(piece); };
    tap.StatementFailed.Add(this, &SushiCircleLevel::OnStatementFailed);
    if (GrabHitModule* grabHit = item.TryGetModule<GrabHitModule>())
        grabHit->IsPushApart = false;
    BindTapToCollect(item, tap);
}

void SushiCircleLevel::OnStatementFailed(Item& item) {
    // A second tap on a piece already let through fails the condition too, but it is no mistake
    // and gets no emoji.
    const SushiCircleTable* table = _sushiTable.Get();
    if (table && table->IsTaken(item))
        return;
    if (IEmojiAnnouncer* announcer = IEmojiAnnouncer::Current())
        announcer->ShowNegativeEmoji(0);
}
