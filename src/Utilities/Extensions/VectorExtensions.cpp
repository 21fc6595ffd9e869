/*
 * Geometric tests and projections built on dot and cross products, plus draws from the shared
 * random generator. The rectangle overloads all end in the four-corner one, which shares its edge
 * test with the polygon test.
 */
#include "Utilities/Extensions/VectorExtensions.h"

#include "Engine/Math/Random.h"

#include <stdexcept>

namespace Quib::Extensions {

namespace {
// Tells whether p's projection falls between the edge's ends, by comparing unnormalised dot
// products and so without a square root. It accepts a whole strip across the edge, so callers must
// combine it with another test.
bool WithinEdge(const Vector2& p, const Vector2& from, const Vector2& to) {
    const Vector2 edge = to - from;
    const float along = Dot(p - from, edge);
    return 0.0f <= along && along <= Dot(edge, edge);
}
} // namespace

Vector2 Project(const Vector2& v, const Vector2& onNormal) {
    const float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < Epsilon)
        return Vector2(0.0f);
    // Dividing by the squared length makes the length of onNormal irrelevant: (3, 4) onto (2, 0)
    // is (2, 0) * 6 / 4 = (3, 0).
    return onNormal * Dot(v, onNormal) / sqrLength;
}

Vector3 ClosestPointOnLine(const Vector3& point, const Vector3& a, const Vector3& b) {
    const float length = Magnitude(b - a);
    const Vector3 direction = Normalized(b - a);
    // The direction has unit length, so t is a distance from a and can be compared with length.
    const float t = Dot(point - a, direction);
    if (t <= 0.0f)
        return a;
    if (t >= length)
        return b;
    return a + direction * t;
}

bool IsInsideRectangle(const Vector2& p, const Rect& rectangle) {
    const float x = rectangle.x;
    const float y = rectangle.y;
    return IsInsideRectangle(p, {x, y}, {x, y + rectangle.height}, {x + rectangle.width, y + rectangle.height},
                             {x + rectangle.width, y});
}

bool IsInsideRectangle(const Vector2& p, const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4) {
    // p1 and p3 are opposite corners; the strips of the two edges meeting at a corner cross in
    // exactly the rectangle.
    return WithinEdge(p, p1, p2) && WithinEdge(p, p1, p4) && WithinEdge(p, p3, p4) && WithinEdge(p, p3, p2);
}

bool IsInsideRectangle(const Vector2& p, std::span<const Vector2> rect) {
    if (rect.size() != 4)
        throw std::out_of_range("The rect argument must be a 4 point array! (Parameter 'rect')");
    return IsInsideRectangle(p, rect[0], rect[1], rect[2], rect[3]);
}

bool IsInPolygon(const Vector3& point, std::span<const Vector3> poly) {
    if (poly.size() < 2)
        return true;
    const Vector2 p(point.x, point.y);
    bool onEdgeLine = false;
    bool anyPositive = false;
    bool anyNegative = false;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector2 v(poly[i].x, poly[i].y);
        // The first vertex pairs with the last, which closes the outline.
        const Vector3& previous3 = poly[i == 0 ? poly.size() - 1 : i - 1];
        const Vector2 previous(previous3.x, previous3.y);
        // The sign tells the side of the edge's line: for v (2, 0), previous (0, 0) and p (1, 1)
        // it is -2. Either winding works, since only mixed signs count as outside.
        const float cross = (previous.x - v.x) * (p.y - v.y) - (previous.y - v.y) * (p.x - v.x);
        if (cross == 0.0f) {
            // With p already on the line, the strip test means p is on the edge itself.
            if (WithinEdge(p, v, previous))
                return true;
            onEdgeLine = true;
            continue;
        }
        (cross > 0.0f ? anyPositive : anyNegative) = true;
    }
    // The line through an edge of a convex polygon touches it only along its edges, so a point on that line and off
    // every edge is outside. Off every line, the point is inside exactly when it lies on the same side of all edges.
    return !onEdgeLine && !(anyPositive && anyNegative);
}

float RandomBetween(const Vector2& value) {
    return ::Random::Shared().Range(value.x, value.y);
}

int RandomBetween(const Vector2Int& value, bool inclusiveMax) {
    return ::Random::Shared().Range(value.x, inclusiveMax ? value.y + 1 : value.y);
}

} // namespace Quib::Extensions
