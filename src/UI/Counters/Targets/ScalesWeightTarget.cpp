/*
 * Shows a scale's good and target weight and bounces when the scale reports overweight. Set-up
 * from a box runs the inherited counter set-up first, which comes back through the item set-up
 * here, and then subscribes to the box if it is a ScalesBox. Collected goods change nothing.
 */
#include "UI/Counters/Targets/ScalesWeightTarget.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "MiniGames/Scales/ScalesBox.h"

#include <fmt/format.h>

REGISTER_COMPONENT(ScalesWeightTarget, IconTargetCounter);

namespace {

constexpr float OverweightBounceScale = 1.5f;

} // namespace

void ScalesWeightTarget::Describe(Fields<ScalesWeightTarget>& fields) {
    fields.Add("_weightTargetText", &ScalesWeightTarget::_weightTargetText);
}

// Falls back to item itself when there is no catalogue or it has no good for the id.
void ScalesWeightTarget::InitWith(::Item& item, int count, int order) {
    ::Item* shown = &item;
    if (const ItemsLibrary* library = ItemsLibrary::Instance())
        if (::Item* catalogue = ItemsLibrary::ItemOf(library->GetItem(item.Id())))
            shown = catalogue;
    IconTargetCounter::InitWith(*shown, count, order);
}

void ScalesWeightTarget::InitWith(TargetBox& box, int order) {
    IconTargetCounter::InitWith(box, order);
    // A box of another kind still gets the icon and number, but no weight text and no overweight
    // bounce.
    auto* scales = dynamic_cast<ScalesBox*>(&box);
    if (!scales)
        return;
    // One decimal is always written: 3 becomes "3.0".
    if (::Text* text = _weightTargetText.Get())
        text->SetText(fmt::format("{:.1f}", scales->TargetWeight()));
    if (ScalesBox* previous = _scales.Get())
        previous->OverweightChanged.Remove(this, &ScalesWeightTarget::OnOverweightChanged);
    _scales = scales;
    scales->OverweightChanged.Add(this, &ScalesWeightTarget::OnOverweightChanged);
}

// Follow calls this before taking a new box, so the old scale is let go even when the new box is
// no scale.
void ScalesWeightTarget::Deinit() {
    IconTargetCounter::Deinit();
    if (ScalesBox* scales = _scales.Get())
        scales->OverweightChanged.Remove(this, &ScalesWeightTarget::OnOverweightChanged);
}

void ScalesWeightTarget::OnOverweightChanged(bool overweight) {
    // Only the report of going over bounces; the one of coming back is ignored.
    if (!overweight)
        return;
    Tweens::Kill(&GetTransform());
    GetTransform().SetLocalScale(Vector3(1));
    ZorvTools::Extensions::DOBounceSimple(GetTransform(), OverweightBounceScale, UIBounceTime);
}

void ScalesWeightTarget::OnDestroy() {
    // The inherited clean-up does not call Deinit, so the scale's event is let go here.
    if (ScalesBox* scales = _scales.Get())
        scales->OverweightChanged.RemoveAll(this);
    IconTargetCounter::OnDestroy();
}
