/*
 * Solves for the parameter t at which the first line comes closest to the second.
 */
#include "Items/Modules/LineMeeting.h"

Vector3 NearestPointOfLine(Vector3 origin, Vector3 direction, Vector3 otherOrigin, Vector3 otherDirection) {
    // Below this share of the two lengths squared the lines count as parallel.
    constexpr float ParallelShare = 1e-10f;
    const float along = Dot(direction, direction);
    const float across = Dot(direction, otherDirection);
    const float otherAlong = Dot(otherDirection, otherDirection);
    const float spread = along * otherAlong - across * across;
    if (spread <= ParallelShare * along * otherAlong || along == 0 || otherAlong == 0)
        return Vector3(0);
    const Vector3 gap = origin - otherOrigin;
    // For origin 0 along x and another line through (3, 5, 2) along y, spread is 1 and gap is (-3,
    // -5, -2), so t is 3 and the result (3, 0, 0).
    const float t = (across * Dot(otherDirection, gap) - otherAlong * Dot(direction, gap)) / spread;
    return origin + direction * t;
}
