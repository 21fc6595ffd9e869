#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector.h"
#include "Utilities/Extensions/NumericExtensions.h"

#include <ranges>
#include <span>

// Building and editing vectors component by component, geometric tests and averages. Each returns a new value.
namespace Quib::Extensions {

inline Vector3 Translate(const Vector3& v, float dX, float dY, float dZ) {
    return v + Vector3(dX, dY, dZ);
}
inline Vector3 Translate(const Vector3& v, const Vector3& d) {
    return v + d;
}
/// z is kept.
inline Vector3 Translate(const Vector3& v, const Vector2& d) {
    return {v.x + d.x, v.y + d.y, v.z};
}
inline Vector2 Translate(const Vector2& v, float dX, float dY) {
    return v + Vector2(dX, dY);
}
inline Vector2 Translate(const Vector2& v, const Vector2& d) {
    return v + d;
}
/// A 3D vector whose z is dZ itself.
inline Vector3 Translate(const Vector2& v, float dX, float dY, float dZ) {
    return {v.x + dX, v.y + dY, dZ};
}

inline Vector3 TranslateX(Vector3 v, float d) {
    v.x += d;
    return v;
}
inline Vector3 TranslateY(Vector3 v, float d) {
    v.y += d;
    return v;
}
inline Vector3 TranslateZ(Vector3 v, float d) {
    v.z += d;
    return v;
}
inline Vector2 TranslateX(Vector2 v, float d) {
    v.x += d;
    return v;
}
inline Vector2 TranslateY(Vector2 v, float d) {
    v.y += d;
    return v;
}

inline Vector3 SetX(Vector3 v, float x) {
    v.x = x;
    return v;
}
inline Vector3 SetY(Vector3 v, float y) {
    v.y = y;
    return v;
}
inline Vector3 SetZ(Vector3 v, float z) {
    v.z = z;
    return v;
}
inline Vector2 SetX(Vector2 v, float x) {
    v.x = x;
    return v;
}
inline Vector2 SetY(Vector2 v, float y) {
    v.y = y;
    return v;
}

inline Vector3 FlipX(Vector3 v) {
    v.x = -v.x;
    return v;
}
inline Vector3 FlipY(Vector3 v) {
    v.y = -v.y;
    return v;
}
inline Vector3 FlipZ(Vector3 v) {
    v.z = -v.z;
    return v;
}
inline Vector2 FlipX(Vector2 v) {
    v.x = -v.x;
    return v;
}
inline Vector2 FlipY(Vector2 v) {
    v.y = -v.y;
    return v;
}

inline Vector3 AddZ(const Vector2& v, float z = 0.0f) {
    return {v.x, v.y, z};
}

/// Every component clamped to a..b as Clamp does.
inline Vector2 Clamp(const Vector2& v, float a, float b) {
    return {Clamp(v.x, a, b), Clamp(v.y, a, b)};
}
inline Vector3 Clamp(const Vector3& v, float a, float b) {
    return {Clamp(v.x, a, b), Clamp(v.y, a, b), Clamp(v.z, a, b)};
}

/// The part of v along onNormal; zero only when onNormal's squared length is below the smallest positive float.
Vector2 Project(const Vector2& v, const Vector2& onNormal);

inline float Volume(const Vector3& size) {
    return size.x * size.y * size.z;
}
inline float Area(const Vector2& size) {
    return size.x * size.y;
}
/// Component-wise quotients, with float results for zero components.
inline Vector3 Divide(const Vector3& a, const Vector3& b) {
    return a / b;
}
inline Vector2 Divide(const Vector2& a, const Vector2& b) {
    return a / b;
}

/// The point of the segment a..b nearest to point; a when the segment has no length.
Vector3 ClosestPointOnLine(const Vector3& point, const Vector3& a, const Vector3& b);

/// Whether p lies in the rectangle, borders included.
bool IsInsideRectangle(const Vector2& p, const Rect& rectangle);
/// Whether p lies in the rectangle whose corners are given in order around it, borders included; the rectangle may
/// be rotated.
bool IsInsideRectangle(const Vector2& p, const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4);
/// The four-corner test with the array's points in order; an array of any other length is an std::out_of_range error.
bool IsInsideRectangle(const Vector2& p, std::span<const Vector2> rect);

/// Whether point lies in the convex polygon, by x and y only. A point on an edge is inside; a point on the line
/// through an edge but beyond its ends is not. A polygon of fewer than two vertices holds every point.
bool IsInPolygon(const Vector3& point, std::span<const Vector3> poly);

/// The component-wise mean; zero for an empty sequence.
template <std::ranges::input_range R>
requires std::same_as<std::ranges::range_value_t<R>, Vector3> || std::same_as<std::ranges::range_value_t<R>, Vector2>
    std::ranges::range_value_t<R> Average(R&& vectors) {
    using V = std::ranges::range_value_t<R>;
    V sum(0.0f);
    int count = 0;
    for (const V& v : vectors) {
        sum += v;
        ++count;
    }
    return count == 0 ? V(0.0f) : sum / float(count);
}

/// A float drawn between value.x and value.y, both included.
float RandomBetween(const Vector2& value);
/// A whole number from value.x up to value.y, which is left out unless inclusiveMax.
int RandomBetween(const Vector2Int& value, bool inclusiveMax = false);

} // namespace Quib::Extensions
