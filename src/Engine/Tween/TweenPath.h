#pragma once

#include "Engine/Math/Vector.h"

#include <span>
#include <vector>

/// How a path joins its points.
enum class PathShape {
    Linear, ///< straight segments
    CatmullRom, ///< a smooth curve through every point
};

/// A curve through points, measured so that equal fractions of it are equal distances along it.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::span<const Vector3> points, PathShape shape = PathShape::CatmullRom, bool closed = false);

    /// Makes room for this many points, so that Build never allocates.
    void Reserve(size_t points);
    /// Goes through these points instead, in order; closed joins the last back to the first.
    void Build(std::span<const Vector3> points, PathShape shape, bool closed);

    /// The point at fraction (0..1, clamped) of the length from the first point.
    Vector3 PointAt(float fraction) const;
    float Length() const { return _lengths.empty() ? 0 : _lengths.back(); }
    const std::vector<Vector3>& Points() const { return _points; }
    bool IsClosed() const { return _closed; }

private:
    size_t SegmentCount() const;
    int SamplesPerSegment() const;
    Vector3 SegmentPoint(size_t segment, float t) const;
    Vector3 SegmentVelocity(size_t segment, float t) const;
    const Vector3& PointWrapped(long index) const;

    std::vector<Vector3> _points;
    std::vector<float> _lengths; ///< length from the first point at each sample, SamplesPerSegment to a segment
    PathShape _shape = PathShape::CatmullRom;
    bool _closed = false;
};
