/*
 * Zeroes both velocities of a body while its kinematic flag is lifted, which is why the flag is
 * read first and written back last.
 */
#include "Framework/Extensions/RigidbodyExtensions.h"

#include "Engine/Physics/Rigidbody.h"

namespace ZorvTools {

void ResetAllForcesAndMovement(Rigidbody& body) {
    const bool kinematic = body.IsKinematic();
    body.SetKinematic(false);
    body.SetVelocity(Vector3(0));
    body.SetAngularVelocity(Vector3(0));
    body.SetKinematic(kinematic);
}

void ResetAllForces(Rigidbody& body) {
    ResetAllForcesAndMovement(body);
}

} // namespace ZorvTools
