#pragma once

#include "Engine/Core/Object.h"
#include "Input/Processors/IDragProcessor.h"

#include <array>

/// Holds the good kinematic, moves it a share of the way to its target in every physics step and, on release,
/// throws it with the motion of its last steps.
class BaseHardDragProcessor : public IDragProcessor {
public:
    static constexpr int HistoryLength = 7;
    static constexpr float ThrowForce = 250;

    void Init() override;
    void Deinit() final {}
    /// A grab while another good is held lets that one go first, so that it is never left hanging kinematic.
    void Grab(Rigidbody& body, Vector3 position, Vector3 grabPoint) override;
    void Move(Vector3 position) override {}
    void Free() override;
    void PhysicsStep() final;

    /// The held body; empty when nothing is held.
    Rigidbody* GetItem() const { return _item.Get(); }
    /// Per second: the share of the remaining way covered in a step is this times the step, at most all of it.
    float DragForce() const { return _dragForce; }
    void SetDragForce(float force) { _dragForce = force; }

protected:
    /// Where the held body goes in this step.
    virtual Vector3 GetNextPosition() = 0;
    /// The body's position moved the follow share of the way towards target.
    Vector3 Follow(Vector3 target) const;

private:
    Ref<Rigidbody> _item;
    std::array<Vector3, HistoryLength> _dragHistory{};
    int _historyIdx = 0;
    bool _isKinematicDrag = false;
    float _dragForce = 40;
};
