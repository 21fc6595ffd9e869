#pragma once

#include "Engine/Math/Scalar.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Items/Services/IItemDragInput.h"

#include <vector>

/// A plain touch-point drag standing in for the scene's drag input manager: it holds the grabbed body kinematic and
/// moves it a share of the way to the latest point in every physics step, and it counts what it was asked to do.
class TestDragInput : public Component, public IItemDragInput {
public:
    /// The share of the remaining way covered in each physics step.
    static constexpr float FollowShare = 0.8f;

    void Grab(Rigidbody& body, Vector3 position, Vector3 grabPoint, bool muteFeedback) override {
        grabs.push_back({position, grabPoint, muteFeedback});
        _body = &body;
        _wasKinematic = body.IsKinematic();
        body.SetKinematic(true);
        body.GetTransform().SetPosition(position);
        _target = position;
    }
    void Move(Vector3 position) override {
        moves.push_back(position);
        _target = position + Vector3(0, grabAnchor, 0);
    }
    void Free() override {
        ++frees;
        if (Rigidbody* body = _body.Get())
            body->SetKinematic(_wasKinematic);
        _body = nullptr;
    }
    Plane ItemsDragPlane() override { return plane; }
    PlaneDirection DragPlaneDirection() const override { return direction; }
    std::span<const Vector3> DragBounds() const override { return bounds; }
    void SetActiveProcessor(int index) override { processor = index; }
    void SetGrabAnchor(float anchor) override { grabAnchor = anchor; }
    void ResetGrabAnchor() override { grabAnchor = DefaultGrabAnchor; }

    bool IsHolding() const { return bool(_body); }

    struct GrabCall {
        Vector3 position;
        Vector3 grabPoint;
        bool muteFeedback;
    };
    static constexpr float DefaultGrabAnchor = 0.5f;

    Plane plane{Vec3::Up, -0.5f};
    PlaneDirection direction = PlaneDirection::Floor;
    std::vector<Vector3> bounds;
    std::vector<GrabCall> grabs;
    std::vector<Vector3> moves;
    int frees = 0;
    int processor = TouchPointProcessor;
    float grabAnchor = DefaultGrabAnchor;

protected:
    void OnPhysicsStep() override {
        if (Rigidbody* body = _body.Get())
            body->MovePosition(Lerp(body->GetTransform().Position(), _target, FollowShare));
    }

private:
    Ref<Rigidbody> _body;
    bool _wasKinematic = false;
    Vector3 _target{0};
};
