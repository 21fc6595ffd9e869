/*
 * Disables the door module on start and keeps a Ref to it for Unlock.
 */
#include "Items/Actions/LockDoorAction.h"

#include "Engine/Scene/SceneObject.h"
#include "Items/Modules/DoorModule.h"

#include <stdexcept>

REGISTER_COMPONENT(LockDoorAction, ActionModule);

void LockDoorAction::OnStart() {
    DoorModule* door = Owner().GetComponent<DoorModule>();
    if (!door)
        throw std::logic_error("LockDoorAction needs a DoorModule on its good");
    _door = door;
    door->SetEnabled(false);
}

void LockDoorAction::Unlock() {
    DoorModule* door = _door.Get();
    // Empty until OnStart has run, and again once the door is destroyed.
    if (!door)
        return;
    door->SetEnabled(true);
    door->Open();
}
