/*
 * Puts an interface copy of a good into a counter and animates it. InitWith makes the copy and
 * hands it down as the counter's good, Show grows it in, and OnItemCollected counts equal goods
 * and bounces. When the count is met, the base calls CompleteTarget, which either hides the whole
 * counter or swaps the number for the tick.
 */
#include "UI/Counters/Targets/IconTargetCounter.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Items/Item.h"
#include "UI/Fades/UiFades.h"

REGISTER_COMPONENT(IconTargetCounter, QuantityTargetCounter);

namespace {

constexpr float HitBounceScale = 1.5f;
constexpr float IconBounceScale = 1.2f;
constexpr float IconBounceDuration = 0.6f; ///< seconds
constexpr float IconDelay = 0.1f; ///< seconds after the counter's own delay
constexpr float ContentDelay = 0.7f; ///< seconds after the counter's own delay
constexpr float NumberFadeDuration = 0.35f; ///< seconds
constexpr float CheckDropDuration = 0.6f; ///< seconds
constexpr float CheckDropScale = 2.0f;
constexpr float CheckDropDelay = 0.15f; ///< seconds

} // namespace

void IconTargetCounter::Describe(Fields<IconTargetCounter>& fields) {
    fields.Add("_itemIconRoot", &IconTargetCounter::_itemIconRoot);
    fields.Add("_checkMark", &IconTargetCounter::_checkMark);
    fields.Add("_hideOnComplete", &IconTargetCounter::_hideOnComplete);
    fields.Hidden("itemIcon", &IconTargetCounter::_itemIcon);
}

void IconTargetCounter::InitWith(::Item& item, int count, int order) {
    // A counter can be set up again, so the copy from the last set-up is destroyed before a new
    // one takes its place.
    if (::Item* previous = _itemIcon.Get())
        ::Destroy(previous->Owner());
    Transform& root = _itemIconRoot ? *_itemIconRoot : GetTransform();
    ::Item& copy = item.CloneForUI(root);
    copy.SetupForUI(item);
    _itemIcon = &copy;
    // Undoes what CompleteTarget did to the number and the tick, so that a reused counter starts
    // with the number opaque and the tick unseen.
    if (UiGroup* number = _textGroup.Get()) {
        number->Owner().SetActive(true);
        number->SetAlpha(1);
    }
    if (UiImage* check = _checkMark.Get())
        SetAlpha(*check, 0);
    // Passes the copy, not item, so that showing and hiding the counter switches the copy's object
    // and leaves the source good alone.
    QuantityTargetCounter::InitWith(copy, count, order);
}

void IconTargetCounter::Show(float delay) {
    QuantityTargetCounter::Show(delay);
    if (Transform* root = _itemIconRoot.Get()) {
        Tweens::Kill(root);
        // The resting scale is read once, before the first shrink. Reading it on each Show could
        // take the tiny scale of an interrupted bounce as the resting one. A root resting at 2
        // peaks at 2.4 and settles at 2.
        if (!_iconRootScale)
            _iconRootScale = root->LocalScale();
        root->SetLocalScale(EpsilonVector);
        ZorvTools::Extensions::DOBounceSimple(*root, *_iconRootScale * IconBounceScale, *_iconRootScale,
                                              IconBounceDuration, delay + IconDelay);
    }
    // The content follows the icon: with a delay of 0.5 the icon starts at 0.6 s and the content
    // at 1.2 s.
    if (ContainerCounterContentBase* content = ContainerContent())
        content->Show(delay + ContentDelay);
}

void IconTargetCounter::OnItemCollected(::Item& item) {
    if (!item.Equals(_itemIcon.Get()))
        return;
    QuantityTargetCounter::OnItemCollected(item);
    // The base call above has already started the hiding, so no hit bounce is laid over it.
    if (IsComplete() && _hideOnComplete)
        return;
    // Quick hits cut each other's bounce short; going back to scale 1 first keeps a half-finished
    // bounce from becoming the next one's start.
    Tweens::Kill(&GetTransform());
    GetTransform().SetLocalScale(Vector3(1));
    ZorvTools::Extensions::DOBounceSimple(GetTransform(), HitBounceScale, UIBounceTime);
}

void IconTargetCounter::CompleteTarget() {
    if (_hideOnComplete) {
        Hide(0);
        return;
    }
    if (UiGroup* number = _textGroup.Get()) {
        Tweens::Kill(number);
        // The fade may outlast the group, so the end step holds a reference and looks the group up
        // again.
        Ref<UiGroup> held = number;
        ZorvTools::Extensions::DOFade(FadeOf(*number), 0, NumberFadeDuration).SetEase(Ease::InQuad).OnComplete([held] {
            if (UiGroup* live = held.Get())
                live->Owner().SetActive(false);
        });
    }
    if (UiImage* check = _checkMark.Get())
        ZorvTools::Extensions::DOShowDrop(FadeOf(*check), CheckDropDuration, CheckDropScale, CheckDropDelay);
}

void IconTargetCounter::OnDestroy() {
    QuantityTargetCounter::OnDestroy();
    Tweens::Kill(this);
    Tweens::Kill(&GetTransform());
    if (UiImage* check = _checkMark.Get())
        Tweens::Kill(check);
    if (Transform* root = _itemIconRoot.Get())
        Tweens::Kill(root);
}
