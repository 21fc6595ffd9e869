#pragma once

#include "Engine/Math/Vector.h"

/// An axis-aligned rectangle from its corner (x, y) with y up. A negative width or height reaches the other way
/// from the corner and covers the same area as its positive twin.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(const Vector2& min, const Vector2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Vector2 Position() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Min() const { return glm::min(Vector2(x, y), Vector2(x + width, y + height)); }
    Vector2 Max() const { return glm::max(Vector2(x, y), Vector2(x + width, y + height)); }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// Lower edges are inside, upper edges outside, so rectangles that tile a plane never both hold a point.
    bool Contains(const Vector2& point) const {
        const Vector2 min = Min();
        const Vector2 max = Max();
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    /// True when the two overlap beyond their edges: rectangles that only touch do not.
    bool Overlaps(const Rect& other) const {
        const Vector2 min = Min();
        const Vector2 max = Max();
        const Vector2 otherMin = other.Min();
        const Vector2 otherMax = other.Max();
        return otherMax.x > min.x && otherMin.x < max.x && otherMax.y > min.y && otherMin.y < max.y;
    }

    bool operator==(const Rect&) const = default;
};
