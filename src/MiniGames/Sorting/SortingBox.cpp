#include "MiniGames/Sorting/SortingBox.h"

REGISTER_COMPONENT(SortingBox, NoInitTargetBox);

Vector3 SortingBox::GetSuckingVector() {
    return NoInitTargetBox::GetSuckingVector() + Vector3(0, -ExtraDownPull, 0);
}
