/*
 * Ties a counter to one box and runs its appearing and disappearing. The set-up methods store the
 * good and, given a box, go through Follow, which subscribes OnItemCollected. Show and Hide
 * animate the group with tweens tagged by it, so StopVisibilityAnimations can end either before
 * the other starts. Hiding ends with the good switched off and Hid raised.
 */
#include "UI/Counters/Targets/TargetCounterBase.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Items/Boxes/TargetBox.h"
#include "UI/Fades/UiFades.h"

REGISTER_COMPONENT(TargetCounterBase, Component);

namespace {

constexpr float ShowMaxScale = 1.2f;
constexpr float HideMaxScale = 1.1f;
constexpr float HiddenScale = 0.1f;

} // namespace

void TargetCounterBase::Describe(Fields<TargetCounterBase>& fields) {
    fields.Add("_group", &TargetCounterBase::_group);
    fields.Add("_resizeOnHiding", &TargetCounterBase::_resizeOnHiding);
    fields.Hidden("_targetBox", &TargetCounterBase::_targetBox);
    fields.Hidden("_item", &TargetCounterBase::_item);
}

void TargetCounterBase::InitWith(::Item& item, int, int) {
    _item = &item;
}

// Lets go of the old box first, so the counter listens to one box at a time and following the same
// box twice does not count goods double.
void TargetCounterBase::Follow(TargetBox& box) {
    Deinit();
    _targetBox = &box;
    box.ItemCollected.Add(this, &TargetCounterBase::OnItemCollected);
}

void TargetCounterBase::InitWith(TargetBox& box, ::Item& item, int count, int order) {
    Follow(box);
    // Stored before the virtual call, which may replace it with a copy of its own.
    _item = &item;
    InitWith(item, count, order);
}

void TargetCounterBase::InitWith(TargetBox& box, int) {
    Follow(box);
    const auto& samples = box.TargetItems();
    // A box without samples leaves the counter with no good; derived set-ups must check for that.
    _item = samples.empty() ? nullptr : samples.front().Get();
}

// Only the subscription ends; GetTargetBox still returns the box afterwards.
void TargetCounterBase::Deinit() {
    if (TargetBox* box = _targetBox.Get())
        box->ItemCollected.Remove(this, &TargetCounterBase::OnItemCollected);
}

void TargetCounterBase::OnItemCollected(::Item&) {}

void TargetCounterBase::StopVisibilityAnimations() {
    if (UiGroup* group = _group.Get())
        Tweens::Kill(group);
}

void TargetCounterBase::Show(float delay) {
    StopVisibilityAnimations();
    // Undoes the switching off done at the end of a hide.
    if (::Item* item = _item.Get())
        item->Owner().SetActive(true);
    // Show and Hide need the group to be assigned, while HideImmediate copes without one.
    UiGroup& group = *_group;
    group.GetTransform().SetLocalScale(Vector3(1));
    ZorvTools::Extensions::DOShowBounce(FadeOf(group), ShowDuration, ShowMaxScale, delay);
}

void TargetCounterBase::Hide(float delay) {
    StopVisibilityAnimations();
    UiGroup& group = *_group;
    auto [fade, shrink] = ZorvTools::Extensions::DOHideBounce(FadeOf(group), HideDuration, HideMaxScale, delay);
    Ref<TargetCounterBase> self = this;
    // The end steps hang on the shrinking tween. They run later, so the counter is reached through
    // a reference and may be gone by then.
    shrink.OnComplete([self] {
        TargetCounterBase* counter = self.Get();
        if (!counter)
            return;
        if (::Item* item = counter->_item.Get())
            item->Owner().SetActive(false);
        counter->Hid.Raise(*counter);
        UiGroup* live = counter->_group.Get();
        auto* rect = live ? dynamic_cast<UiRect*>(&live->GetTransform()) : nullptr;
        // Hid has been raised by now, so listeners hear of the hiding before the width starts to
        // close. Only the width goes to 0; the height is kept. The tween is tagged with the group,
        // so a new Show stops it.
        if (counter->_resizeOnHiding && rect) {
            Ref<UiRect> held = rect;
            Tweens::To(
                live, [held] { return held ? held->SizeDelta().x : 0.0f; },
                [held](float width) {
                    if (UiRect* target = held.Get())
                        target->SetSizeDelta({width, target->SizeDelta().y});
                },
                0.0f, HideResizingDuration);
        }
    });
}

// Reaches the hidden state without tweens: Hid is raised within this call, and the width is left
// alone even when _resizeOnHiding is set.
void TargetCounterBase::HideImmediate() {
    StopVisibilityAnimations();
    GetTransform().SetLocalScale(Vector3(HiddenScale));
    if (UiGroup* group = _group.Get())
        group->SetAlpha(0);
    if (::Item* item = _item.Get())
        item->Owner().SetActive(false);
    Hid.Raise(*this);
}

void TargetCounterBase::OnDestroy() {
    StopVisibilityAnimations();
}
