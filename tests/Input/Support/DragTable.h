#pragma once

#include "Engine/Physics/Rigidbody.h"
#include "Input/QyInputManager.h"
#include "Input/Support/TestRoom.h"
#include "Items/Support/TableWorld.h"

/// A table played with the real drag input, its plane at the height of a resting good's centre.
class DragTable : public TableWorld {
protected:
    static constexpr float RestHeight = 0.25f; ///< the centre of a good lying on the floor

    DragTable() {
        manager = &SceneObject::Create("DragInput").AddComponent<QyInputManager>();
        manager->SetDragPlaneShift(RestHeight);
    }

    Vector3 PositionOf(const Item& item) const { return item.GetTransform().Position(); }
    Rigidbody& BodyOf(const Item& item) const { return *item.GetRigidbody(); }

    /// Presses a finger on from and moves it in steps to to, one step a frame; the finger stays down.
    int DragFinger(Vector3 from, Vector3 to, int steps = 20) { return PressAndMove(from, to, steps); }

    Ref<QyInputManager> manager;
};
