#pragma once

#include "Engine/Rendering/Camera.h"
#include "UI/Counters/CountersContainerWithBackground.h"

/// One counter for each box, placed on the screen over its box.
class JointedCountersContainer : public CountersContainerWithBackground {
public:
    static void Describe(Fields<JointedCountersContainer>& fields);

protected:
    void OnCreate() override;
    void Init(TargetBox& box, int order) override;

private:
    /// The camera that sees the boxes; the game camera when the designer leaves it empty.
    Ref<Camera> _gameCamera;
};
