/*
 * Turns a list of points into a path that can be walked at an even pace. Build keeps the points
 * and a table of running lengths measured along the segments; PointAt turns a fraction into a
 * distance, finds the table span that holds it and evaluates the segment there. The table is valid
 * only for the points, shape and closure it was built with.
 */
#include "Engine/Tween/TweenPath.h"

#include <algorithm>

namespace {

// Enough samples that walking a curve at constant fractions looks like constant speed.
constexpr int CurveSamples = 16;

} // namespace

TweenPath::TweenPath(std::span<const Vector3> points, PathShape shape, bool closed) {
    Reserve(points.size());
    Build(points, shape, closed);
}

void TweenPath::Reserve(size_t points) {
    _points.reserve(points);
    // Sized for the largest case, a closed curve: 4 points make 4 segments of 16 samples plus the
    // leading 0, so 65 entries.
    _lengths.reserve(points * CurveSamples + 1);
}

size_t TweenPath::SegmentCount() const {
    if (_points.size() < 2)
        return 0;
    return _closed ? _points.size() : _points.size() - 1;
}

int TweenPath::SamplesPerSegment() const {
    return _shape == PathShape::Linear ? 1 : CurveSamples;
}

// Needs at least one point. The remainder of a negative index is negative, hence the added count:
// with 4 points, -1 gives 3 on a closed path and 0 on an open one.
const Vector3& TweenPath::PointWrapped(long index) const {
    const long count = long(_points.size());
    if (_closed)
        return _points[size_t(((index % count) + count) % count)];
    return _points[size_t(std::clamp(index, 0L, count - 1))];
}

Vector3 TweenPath::SegmentPoint(size_t segment, float t) const {
    const long i = long(segment);
    const Vector3& p1 = PointWrapped(i);
    const Vector3& p2 = PointWrapped(i + 1);
    if (_shape == PathShape::Linear)
        return p1 + (p2 - p1) * t;
    const Vector3& p0 = PointWrapped(i - 1);
    const Vector3& p3 = PointWrapped(i + 2);
    const float t2 = t * t, t3 = t2 * t;
    // Catmull-Rom through the middle two points: t = 0 gives p1 and t = 1 gives p2, while p0 and
    // p3 only shape the bend.
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

void TweenPath::Build(std::span<const Vector3> points, PathShape shape, bool closed) {
    _points.assign(points.begin(), points.end());
    _shape = shape;
    // Closing two points would only retrace the same line, so they stay open.
    _closed = closed && points.size() > 2;
    _lengths.clear();
    const size_t segments = SegmentCount();
    if (segments == 0)
        return;
    const int samples = SamplesPerSegment();
    float length = 0;
    Vector3 previous = _points.front();
    _lengths.push_back(0);
    for (size_t segment = 0; segment < segments; ++segment)
        for (int sample = 1; sample <= samples; ++sample) {
            Vector3 point = SegmentPoint(segment, float(sample) / float(samples));
            length += glm::length(point - previous);
            _lengths.push_back(length);
            previous = point;
        }
}

Vector3 TweenPath::SegmentVelocity(size_t segment, float t) const {
    const long i = long(segment);
    const Vector3& p0 = PointWrapped(i - 1);
    const Vector3& p1 = PointWrapped(i);
    const Vector3& p2 = PointWrapped(i + 1);
    const Vector3& p3 = PointWrapped(i + 2);
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                   3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
}

Vector3 TweenPath::PointAt(float fraction) const {
    if (_points.empty())
        return Vector3(0);
    // The negated comparisons also catch NaN, which then gives the first point.
    if (_lengths.size() < 2 || !(_lengths.back() > 0) || !(fraction > 0))
        return _points.front();
    if (fraction >= 1)
        return _closed ? _points.front() : _points.back();
    const float distance = fraction * _lengths.back();
    // Starting at the second entry guarantees an entry before the one found; rounding that runs
    // past the end falls back to the last.
    auto above = std::upper_bound(_lengths.begin() + 1, _lengths.end(), distance);
    if (above == _lengths.end())
        --above;
    const size_t sample = size_t(above - _lengths.begin());
    const float before = _lengths[sample - 1], after = _lengths[sample];
    const int samples = SamplesPerSegment();
    // On a curve, sample 20 lies in segment 19 / 16 = 1 and starts at t = 3/16.
    const size_t segment = std::min((sample - 1) / size_t(samples), SegmentCount() - 1);
    const float spanStart = float((sample - 1) % size_t(samples)) / float(samples);
    const float spanEnd = spanStart + 1.0f / float(samples);
    const float wanted = distance - before;
    float t = spanStart + (after > before ? wanted / (after - before) : 0) / float(samples);
    if (_shape == PathShape::CatmullRom) {
        // Within a sample the curve's pace still varies; two Newton steps on the chord length even it out.
        const Vector3 origin = SegmentPoint(segment, spanStart);
        // Each step corrects t by the distance error over the speed. The clamp keeps it within the
        // span, and a speed near 0 stops the loop before the division.
        for (int step = 0; step < 2; ++step) {
            const float speed = glm::length(SegmentVelocity(segment, t));
            if (speed < 1e-6f)
                break;
            t = std::clamp(t - (glm::length(SegmentPoint(segment, t) - origin) - wanted) / speed, spanStart, spanEnd);
        }
    }
    return SegmentPoint(segment, t);
}
