/*
 * Places the grabbed body at the drag point and makes that the follow target, replacing the
 * previous drag's.
 */
#include "Input/Processors/TouchPointDragProcessor.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"

void TouchPointDragProcessor::Grab(Rigidbody& body, Vector3 position, Vector3 grabPoint) {
    BaseHardDragProcessor::Grab(body, position, grabPoint);
    body.GetTransform().SetPosition(position);
    _dragPoint = position;
}
