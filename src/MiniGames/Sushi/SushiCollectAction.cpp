/*
 * Aims every piece at one point, the box's position raised along Y by its collectable height.
 */
#include "MiniGames/Sushi/SushiCollectAction.h"

#include "Engine/Scene/Transform.h"
#include "Items/Boxes/BaseBox.h"

REGISTER_COMPONENT(SushiCollectAction, ExtendedCollectAction);

Vector3 SushiCollectAction::FlightTarget(BaseBox& box, Item&) {
    return box.GetTransform().Position() + Vector3(0, box.CollectableHeight(), 0);
}
