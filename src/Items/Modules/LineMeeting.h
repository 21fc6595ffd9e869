#pragma once

#include "Engine/Math/Vector.h"

/// The point of the infinite line through origin along direction that comes nearest to the line through
/// otherOrigin along otherDirection; the zero vector when the lines are parallel or a direction has no length.
Vector3 NearestPointOfLine(Vector3 origin, Vector3 direction, Vector3 otherOrigin, Vector3 otherDirection);
