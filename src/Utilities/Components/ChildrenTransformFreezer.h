#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Transform.h"

/// Keeps the direct children of its object where they are in the world while the object itself moves, turns and
/// scales. With _rotateButKeepGeometry the children follow the object's turns, and only moves and scaling are undone.
class ChildrenTransformFreezer : public Component {
public:
    static void Describe(Fields<ChildrenTransformFreezer>& fields);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void StorePose();

    bool _affectDisabled = false; ///< inactive children are kept in place too
    bool _keepColliders = false; ///< reserved for shifting the object's own collider centres with its moves
    bool _rotateButKeepGeometry = false;

    Vector3 _lastPosition{0.0f};
    Quaternion _lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _lastLocalScale{1.0f};
    uint64_t _lastPoseVersion = 0;
};
