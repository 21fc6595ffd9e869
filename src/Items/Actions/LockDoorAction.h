#pragma once

#include "Items/ActionModule.h"

class DoorModule;

/// Keeps its good's door shut against the player until the action unlocks and opens it.
class LockDoorAction : public ActionModule {
public:
    void DoThing() override { Unlock(); }
    /// Hands the door back to the player and swings it open.
    void Unlock();

protected:
    void OnStart() override;

private:
    Ref<DoorModule> _door;
};
