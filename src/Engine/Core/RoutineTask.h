#pragma once

#include "Engine/Core/Routine.h"

/// One top-level run of a routine, owned by the world's scheduler. Its handle dies when the run ends.
class RoutineTask final : public Object {
public:
    Component* owner = nullptr;
    ObjectHandle ownerHandle;
    Routine::Handle top;
    Routine::Handle leaf; ///< the innermost nested routine, which is the one suspended
    RoutineWait wait;
    bool running = false;
    bool stopRequested = false;
    size_t index = 0; ///< place in the scheduler's list

    ~RoutineTask() override {
        if (top)
            top.destroy();
    }
};
