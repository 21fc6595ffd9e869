/*
 * Builds the icon counter, then switches off the first child of its interface copy.
 */
#include "UI/Counters/Targets/DrinksTargetCounter.h"

#include "Engine/Scene/SceneObject.h"
#include "Items/Item.h"

REGISTER_COMPONENT(DrinksTargetCounter, IconTargetCounter);

void DrinksTargetCounter::InitWith(::Item& item, int count, int order) {
    IconTargetCounter::InitWith(item, count, order);
    // Needs the base call first, since that makes the copy.
    if (::Item* copy = ItemIcon())
        if (copy->GetTransform().ChildCount() > 0)
            copy->GetTransform().Child(0).Owner().SetActive(false);
}
