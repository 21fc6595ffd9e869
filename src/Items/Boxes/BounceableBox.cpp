/*
 * Adds a spring of the graphics to BaseBox's collect and reject paths, running the base step first
 * and then the bounce.
 */
#include "Items/Boxes/BounceableBox.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Extensions/TweenExtensions.h"

REGISTER_COMPONENT(BounceableBox, BaseBox);

void BounceableBox::Describe(Fields<BounceableBox>& fields) {
    fields.Add("_graphics", &BounceableBox::_graphics);
    fields.Add("_forceThrowOut", &BounceableBox::_forceThrowOut);
}

void BounceableBox::BounceOut(Transform* target, float delay) {
    if (target)
        ZorvTools::Extensions::DOBounceSimple(*target, BounceOutScale, BounceTime, delay).SetId(BounceId);
}

void BounceableBox::BounceIn(Transform* target) {
    if (target)
        ZorvTools::Extensions::DOBounceSimple(*target, BounceInScale, BounceTime).SetId(BounceId);
}

void BounceableBox::ThrowItemOut() {
    if (!_forceThrowOut && IsTapInputMode())
        return;
    BaseBox::ThrowItemOut();
    // The graphics shrink even when the base ignores the call because a throw is still going on.
    BounceIn();
}

void BounceableBox::OnItemCollected(Item& item) {
    Ref<BounceableBox> self(this);
    BaseBox::OnItemCollected(item);
    if (!self)
        return;
    // Ends a bounce still running, so that two tweens do not drive the same scale together.
    Tweens::Kill(BounceId);
    BounceOut(CollectBounceDelay);
}

void BounceableBox::BounceOut(float delay) {
    BounceOut(_graphics.Get(), delay);
}

void BounceableBox::BounceIn() {
    BounceIn(_graphics.Get());
}
