#pragma once

#include "Input/Processors/BaseHardDragProcessor.h"

/// Moves the good by the finger's motion since the grab, never further than RadiusLimit from where it was grabbed.
class AnchoredDragProcessor : public BaseHardDragProcessor {
public:
    void Grab(Rigidbody& body, Vector3 position, Vector3 grabPoint) override;
    void Move(Vector3 position) override { _currentShift = position - _inputAnchor; }

    /// World units.
    float RadiusLimit() const { return _radiusLimit; }
    void SetRadiusLimit(float radius) { _radiusLimit = radius; }

protected:
    Vector3 GetNextPosition() override;

private:
    Vector3 _inputAnchor{0};
    Vector3 _itemAnchor{0};
    Vector3 _currentShift{0};
    float _radiusLimit = 0.6f;
};
