/*
 * Keeps only a Ref to the good during the pause, so a good destroyed before the time is up is
 * simply skipped.
 */
#include "Items/InputModules/CollisionsPause.h"

#include "Items/Item.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

void PauseCollisions(Item& item, Component& timer, float seconds) {
    item.SetCollisionsActive(false);
    Ref<Item> paused = &item;
    Quib::Extensions::Delayed(
        timer,
        [paused] {
            if (Item* live = paused.Get())
                live->SetCollisionsActive(true);
        },
        seconds);
}
