/*
 * Runs the blender part in two stages, collecting and blending. PrepareLevelToStart remembers the
 * blender that the later steps use, and StartLevel lowers the stage flag. The first RunNextStage
 * call readies the blender and hands StartBlending over as a callback; that locks the goods and
 * moves the camera, whose arrival brings up the button hint. CreateBoxForResultScreen reads the
 * colour from the remembered blender, so the blender must still exist by then for the glass to be
 * tinted.
 */
#include "MiniGames/Juice/JuiceLevel.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Input/QyInputManager.h"
#include "Items/Actions/ExtendedCollectAction.h"
#include "Items/Boxes/BaseBox.h"
#include "Items/InputModules/SimpleTapModule.h"
#include "Items/Item.h"
#include "Items/Utilities/QuillExtensions.h"
#include "Managers/GameCamera.h"
#include "MiniGames/Juice/BlenderBox.h"
#include "MiniGames/Juice/Glass.h"
#include "MiniGames/Juice/JuiceTable.h"
#include "UI/Tutorials/ClickTutorial.h"
#include "UI/Tutorials/TutorialController.h"

#include <memory>
#include <stdexcept>

namespace {
constexpr float BlenderCameraMoveTime = 0.55f;
constexpr float ResultGlassShiftZ = -3;
} // namespace

void JuiceLevel::PrepareInput() {
    if (QyInputManager* input = QyInputManager::Instance())
        input->SetDragPlaneShift(DragPlaneShift);
}

void JuiceLevel::PrepareLevelToStart(Table& table, std::span<const Ref<TargetBox>> targetBoxes) {
    const bool tap = GameSettings::RequireInstance().GetInputModuleType() == InputModuleType::Tap;
    for (const Ref<TargetBox>& box : targetBoxes) {
        auto* blender = dynamic_cast<BlenderBox*>(box.Get());
        // Boxes of other types are passed over; with several blenders the last one is remembered,
        // though each gets the settings below.
        if (!blender)
            continue;
        _targetBox = blender;
        blender->SetAutoCatchItems(tap);
        blender->Failed.Add(static_cast<BaseLevel*>(this), &BaseLevel::TrackFail);
    }
    BaseLevel::PrepareLevelToStart(table, targetBoxes);
}

void JuiceLevel::StartLevel(Table&, std::span<const Ref<TargetBox>>) {
    // Lowering the flag makes the next RunNextStage call count as the first one again.
    _isItemsCollected = false;
}

TargetBox& JuiceLevel::CreateBoxForResultScreen(Transform& boxesRoot, const CustomersOrder&) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    if (!library)
        throw std::logic_error("the item catalogue is not loaded");
    Ref<TargetBox> cup = library->JuiceCup();
    if (!cup)
        throw std::logic_error("the item catalogue has no juice cup");
    ClonePlacement placement;
    placement.parent = &boxesRoot;
    // The catalogue's cup serves as a template: only the copy is moved and coloured, so the shared
    // one stays as it was for later orders.
    SceneObject& copy = Clone(cup->Owner(), placement);
    auto* glass = copy.GetComponent<Glass>();
    if (!glass)
        throw std::logic_error("the catalogue's juice cup is not a glass");
    glass->GetTransform().Translate(Vector3(0, 0, ResultGlassShiftZ));
    // With the blender gone the glass is still returned, in whatever colour its material already
    // has.
    if (const BlenderBox* blender = _targetBox.Get())
        glass->SetJuiceColor(blender->GetColor());
    return *glass;
}

Ref<ItemsGenerator> JuiceLevel::PrepareFinalOrderContentGenerator(TargetBox&, std::span<const Ref<Item>>,
                                                                  const PhysicsMaterial&) {
    return {};
}

std::pair<bool, bool> JuiceLevel::RunNextStage(Table&, std::span<const Ref<TargetBox>> targetBoxes,
                                               const CustomersOrder&) {
    if (_isItemsCollected)
        return {false, false};
    // Raised before the stage change is requested, so another call that comes before StartBlending
    // has run already takes the early return.
    _isItemsCollected = true;
    if (!targetBoxes.empty())
        if (TargetBox* first = targetBoxes.front().Get())
            first->SetEnabled(true);
    if (BlenderBox* blender = _targetBox.Get())
        blender->PrepareForBlending();
    RunNextStageInternal("blending", Callback<>(this, [this] { StartBlending(); }));
    return {true, false};
}

void JuiceLevel::StartBlending() {
    auto* table = dynamic_cast<JuiceTable*>(_table.Get());
    if (!table)
        return;
    const bool tap = table->IsTapInputActive();
    for (const Ref<Item>& good : table->Items()) {
        Item* item = good.Get();
        if (!item)
            continue;
        // Tapped and dragged goods are moved by different modules, so each input mode has its own
        // to switch off. A good without one of the tap modules is simply left as it is.
        if (tap) {
            if (SimpleTapModule* module = item->TryGetModule<SimpleTapModule>())
                module->SetEnabled(false);
            if (ExtendedCollectAction* collect = item->TryGetModule<ExtendedCollectAction>())
                collect->SetEnabled(false);
        } else {
            QuillExtensions::SetDraggable(*item, false);
        }
        // A fruit left lying in front of the button would still take the finger meant for it, and do nothing with
        // it: the goods stay seen and solid but out of the finger's reach, as the caught ones are.
        item->Owner().SetLayer(BaseBox::CollectedItemsLayer);
    }
    // The hint waits for the end of the camera move, when the button is at its place in the
    // close-up. Without a blending camera or a game camera there is neither move nor hint.
    if (Camera* camera = table->BlenderCamera())
        if (GameCamera* gameCamera = GameCamera::Instance())
            gameCamera->TranslateTo(*camera, BlenderCameraMoveTime, 0, Callback<>(this, [this] { ShowButtonHint(); }));
}

void JuiceLevel::ShowButtonHint() {
    BlenderBox* blender = _targetBox.Get();
    Item* button = blender ? blender->Button() : nullptr;
    TutorialController* tutorials = TutorialController::Instance();
    ClickTutorial* hint = tutorials ? tutorials->GetClickTutorial() : nullptr;
    // The button is tested first because a found button implies a blender, which makes the
    // IsCompleted call valid. The blender may also have been completed while the camera was
    // moving, and then no hint is needed.
    if (!button || !hint || blender->IsCompleted())
        return;
    auto params = std::make_shared<ClickTutorial::BindToObject>(&button->GetTransform(), Vector3(0));
    params->SnappingEnabled = true;
    hint->Show(params);
    // The press can come long after this method returns, so the handler keeps a Ref and hides the
    // hint only if the tutorial still exists.
    Ref<ClickTutorial> shown = hint;
    button->GestureStarted.Add(this, [shown](Item&, PointerEvent&) {
        if (ClickTutorial* live = shown.Get())
            live->Show(nullptr);
    });
}
