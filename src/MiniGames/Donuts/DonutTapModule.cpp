/*
 * Passes a tap to the layout together with this object's own transform. The layout finds the bolt
 * by comparing transforms, so the component must sit on the very object listed among the layout's
 * bolts.
 */
#include "MiniGames/Donuts/DonutTapModule.h"

#include "Items/InputModules/SimpleTapModule.h"
#include "Items/Item.h"
#include "MiniGames/Donuts/DonutTargets.h"

REGISTER_COMPONENT(DonutTapModule, ActionModule);

void DonutTapModule::Describe(Fields<DonutTapModule>& fields) {
    fields.Add("_target", &DonutTapModule::_target);
}

void DonutTapModule::OnStart() {
    ActionModule::OnStart();
    if (SimpleTapModule* tap = Owner().GetComponent<SimpleTapModule>())
        tap->Statement = [](Item&) { return true; };
}

void DonutTapModule::DoThing() {
    if (DonutTargets* target = _target.Get())
        target->Tapped(GetTransform());
}
