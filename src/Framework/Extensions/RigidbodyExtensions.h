#pragma once

class Rigidbody;

namespace ZorvTools {

/// Stops the body dead, linear and angular, whether it is kinematic or not; its kinematic flag is kept.
void ResetAllForcesAndMovement(Rigidbody& body);
/// The same.
void ResetAllForces(Rigidbody& body);

} // namespace ZorvTools
