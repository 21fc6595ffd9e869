/*
 * Turns finger motion since the grab into a target near the good's starting point, which the base
 * class approaches at each physics step.
 */
#include "Input/Processors/AnchoredDragProcessor.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"

void AnchoredDragProcessor::Grab(Rigidbody& body, Vector3 position, Vector3 grabPoint) {
    BaseHardDragProcessor::Grab(body, position, grabPoint);
    _inputAnchor = position;
    _itemAnchor = body.GetTransform().Position();
    _currentShift = Vector3(0);
}

Vector3 AnchoredDragProcessor::GetNextPosition() {
    Vector3 shift = _currentShift;
    // Only the target is limited, not the stored shift: with a limit of 0.6, a finger 1.0 away
    // gives 0.6 until it comes back inside that radius.
    if (Magnitude(shift) > _radiusLimit)
        shift = Normalized(shift) * _radiusLimit;
    return Follow(_itemAnchor + shift);
}
