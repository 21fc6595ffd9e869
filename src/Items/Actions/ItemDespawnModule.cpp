/*
 * Switches the good's object off, either directly or from a callback at the end of a shrink tween,
 * with _isDespawnInProgress blocking a second shrink meanwhile.
 */
#include "Items/Actions/ItemDespawnModule.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"

REGISTER_COMPONENT(ItemDespawnModule, ActionModule);

void ItemDespawnModule::Describe(Fields<ItemDespawnModule>& fields) {
    fields.Add("_isAnimated", &ItemDespawnModule::_isAnimated);
}

void ItemDespawnModule::DoThing() {
    if (_isDespawnInProgress)
        return;
    if (!_isAnimated) {
        Owner().SetActive(false);
        return;
    }
    _isDespawnInProgress = true;
    Ref<ItemDespawnModule> self = this;
    Sequence::Create()
        .Append(TweenScale(GetTransform(), Vector3(ShrunkScale), ShrinkTime).SetEase(Ease::OutSine))
        .AppendCallback([self] {
            if (ItemDespawnModule* module = self.Get()) {
                module->Owner().SetActive(false);
                // Cleared so that a good switched on again can be despawned again.
                module->_isDespawnInProgress = false;
            }
        })
        .SetId(this);
}

void ItemDespawnModule::OnDestroy() {
    // Finds the shrink by the id it was given, so it does not go on scaling a destroyed good.
    Tweens::Kill(this);
    ActionModule::OnDestroy();
}
