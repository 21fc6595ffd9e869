/*
 * Shrinks the item's transform and then deactivates its owner, in one sequence tagged with this
 * action so that OnDestroy can find and kill it.
 */
#include "MiniGames/Juice/BlenderItemDespawnAction.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"

REGISTER_COMPONENT(BlenderItemDespawnAction, ActionModule);

void BlenderItemDespawnAction::Describe(Fields<BlenderItemDespawnAction>&) {}

void BlenderItemDespawnAction::DoThing() {
    // The flag is not lowered again, so a repeat call does nothing even after the shrink has
    // ended.
    if (_isDespawnInProgress)
        return;
    _isDespawnInProgress = true;
    // The callback runs ShrinkTime later, so it goes through a Ref and not a bare this.
    Ref<BlenderItemDespawnAction> self = this;
    Sequence::Create()
        .Append(TweenScale(GetTransform(), Vector3(ShrunkScale), ShrinkTime).SetEase(Ease::OutSine))
        .AppendCallback([self] {
            if (BlenderItemDespawnAction* module = self.Get())
                module->Owner().SetActive(false);
        })
        .SetId(this);
}

void BlenderItemDespawnAction::OnDestroy() {
    Tweens::Kill(this);
    ActionModule::OnDestroy();
}
