#include "MiniGames/Sorting/SortingBox.h"

#include "Engine/Tween/Tweens.h"
#include "Items/Item.h"

REGISTER_COMPONENT(SortingBox, NoInitTargetBox);

Vector3 SortingBox::GetSuckingVector() {
    return NoInitTargetBox::GetSuckingVector() + Vector3(0, -ExtraDownPull, 0);
}

void SortingBox::SuckItemIn() {
    if (Item* item = ProcessingItem.Get())
        Tweens::Kill(item);
    NoInitTargetBox::SuckItemIn();
}
