#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector.h"
#include "UI/Tutorials/TutorialTableModule.h"

/// A hint module that, once the level is in progress, asks its table for the good and box to point at.
class BaseTutorialTableModule : public TutorialTableModule {
public:
    /// World offset from a good's centre to the point the hand touches.
    static inline const Vector3 Offset{-0.3f, 0.0f, 0.0f};
    /// Seconds into play before the first look for the targets.
    static constexpr float LookDelay = 0.3f;

    using TutorialTableModule::TutorialTableModule;

    /// Starts the hint routine on the table, replacing one that is still waiting.
    void ScheduleTutorial() override;

private:
    Routine HintRoutine();

    RoutineHandle _routine;
};
