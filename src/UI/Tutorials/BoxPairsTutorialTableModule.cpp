/*
 * Shows a tap hint on box pairs until the player has collected one. Each generated item's
 * container reports its taps here; a tap hides the hint, and while nothing has been collected the
 * hint returns on the table's current target. The saved FirstBoxPairsTap flag ends the cycle for
 * good.
 */
#include "UI/Tutorials/BoxPairsTutorialTableModule.h"

#include "Data/Save/GameSaveData.h"
#include "Engine/Scene/Transform.h"
#include "Items/Item.h"
#include "Items/Tables/TableWithTutorial.h"
#include "MiniGames/BoxPairs/BoxPairsContainer.h"
#include "UI/Tutorials/ClickTutorial.h"
#include "UI/Tutorials/TutorialController.h"

namespace {

ClickTutorial* TapHint() {
    TutorialController* controller = TutorialController::Instance();
    return controller ? controller->GetClickTutorial() : nullptr;
}

} // namespace

BoxPairsTutorialTableModule::BoxPairsTutorialTableModule(TableWithTutorial& table, Vector3 offset)
    : BaseTutorialTableModule(table), _offset(offset) {}

// Each item passed in must carry a BoxPairsContainer module.
void BoxPairsTutorialTableModule::InitGeneratedItem(Item& item) {
    item.GetRequiredModule<BoxPairsContainer>().Tapped.Add(this, &BoxPairsTutorialTableModule::OnContainerTapped);
}

// The box is ignored, since this hint is a single tap on the good and not a drag.
void BoxPairsTutorialTableModule::ShowTutorial(Transform& from, Transform&, float firstDelay) {
    ClickTutorial* hint = TapHint();
    if (!hint)
        return;
    auto params = std::make_shared<ClickTutorial::BindToObject>(&from, _offset + Offset);
    params->ClicksCount = 1;
    params->Delay = firstDelay;
    hint->Show(params);
}

void BoxPairsTutorialTableModule::HideTutorial() {
    if (ClickTutorial* hint = TapHint())
        hint->Hide();
}

void BoxPairsTutorialTableModule::OnContainerTapped(BoxPairsContainer& container) {
    TutorialData& flags = GameSaveData::Instance().Tutorial();
    if (!flags.FirstBoxPairsTap)
        return;
    HideTutorial();
    if (container.IsCollected()) {
        // Once cleared, later taps return at the check above.
        flags.FirstBoxPairsTap = false;
        return;
    }
    TableWithTutorial* table = GetTable();
    if (!table)
        return;
    // The targets are asked for again because the tap may have changed them; both must exist,
    // though only the good is pointed at.
    auto [item, box] = table->GetTutorialTargets();
    if (Transform* from = item.Get())
        if (Transform* to = box.Get())
            ShowTutorial(*from, *to, ReshowDelay);
}
