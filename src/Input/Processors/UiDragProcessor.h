#pragma once

#include "Engine/Core/Object.h"
#include "Input/Processors/IDragProcessor.h"

/// Moves the held body straight to each drag point and, on release, glides it back to its parent's position.
class UiDragProcessor : public IDragProcessor {
public:
    static constexpr float ReturnSeconds = 0.6f;

    void Init() override {}
    void Deinit() override {}
    /// Stops the body's running tweens where they are.
    void Grab(Rigidbody& body, Vector3 position, Vector3 grabPoint) override;
    void Move(Vector3 position) override;
    void Free() override;
    void PhysicsStep() override {}

private:
    Ref<Rigidbody> _item;
};
