#pragma once

#include "Input/Processors/BaseHardDragProcessor.h"

/// Puts the good under the finger at the grab, then follows the latest drag point.
class TouchPointDragProcessor : public BaseHardDragProcessor {
public:
    void Grab(Rigidbody& body, Vector3 position, Vector3 grabPoint) override;
    void Move(Vector3 position) override { _dragPoint = position; }

protected:
    Vector3 GetNextPosition() override { return Follow(_dragPoint); }

private:
    Vector3 _dragPoint{0};
};
