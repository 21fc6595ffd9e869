#pragma once

#include "Engine/Math/Vector.h"

/// Degrees applied z, then x, then y.
Quaternion Euler(Vector3 degrees);
/// Each angle in 0..360.
Vector3 EulerAngles(Quaternion rotation);
