#pragma once

#include "Items/Support/TableWorld.h"
#include "Items/Support/TestDragInput.h"

/// A table to play on, with the stand-in drag input on the plane y = 0.5.
class PlayTable : public TableWorld {
protected:
    PlayTable() { input = &SceneObject::Create("DragInput").AddComponent<TestDragInput>(); }

    using TableWorld::ScreenOf;
    Vector2 ScreenOf(const Item& item) const { return ScreenOf(item.GetTransform().Position()); }

    /// Presses a finger on from, moves it in steps to to (one step a frame) and lifts it unless told to keep it down.
    int DragFinger(Vector3 from, Vector3 to, int steps = 20, bool release = true) {
        int id = PressAndMove(from, to, steps);
        if (release) {
            finger.Release(id);
            Step();
        }
        return id;
    }
    void Tap(Vector3 at) {
        int id = finger.Press(ScreenOf(at));
        Step();
        finger.Release(id);
        Step();
    }

    Ref<TestDragInput> input;
};
