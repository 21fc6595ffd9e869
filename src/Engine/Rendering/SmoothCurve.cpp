/*
 * Turns a list of control points into samples along a smooth curve, spaced by how much the curve
 * bends. The points are cut into four-point spans, each span is evaluated densely, and the bending
 * found there becomes a running cost that is divided evenly among the chords. Chords can then be
 * halved where they stray from the tangents, and distances are summed last, once the set of
 * samples is final. The public functions wrap one template shared by flat and spatial curves, and
 * a separate function measures the area of an outline.
 */
#include "Engine/Rendering/SmoothCurve.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int DenseSteps = 32; // evaluations per span when measuring how much a curve bends
// Caps the segment count, and stops the halving of chords once the list has grown this long.
constexpr int MaxSamples = 512;
constexpr float ChordMargin = 0.1f; // of three tangents' agreement with a chord, leaving room for a face's slant

// The curve runs from p1 to p2; p0 and p3 only steer how it enters and leaves.
template <typename V>
struct Span4 {
    V p0, p1, p2, p3;
};

// Steps by the square root of the distance, so points 4 apart lie 2 apart in knots. The floor
// keeps the knots of repeated points distinct, since Evaluate divides by their differences.
float Knot(float previous, const auto& a, const auto& b) {
    return previous + std::max(std::sqrt(glm::length(b - a)), 1e-4f);
}

// Barry and Goldman's pyramid form of the centripetal curve; it never loops or cusps inside a span.
template <typename V>
V Evaluate(const Span4<V>& s, float u) {
    float t0 = 0.0f;
    float t1 = Knot(t0, s.p0, s.p1);
    float t2 = Knot(t1, s.p1, s.p2);
    float t3 = Knot(t2, s.p2, s.p3);
    // Maps u from 0..1 onto t1..t2, so u = 0 gives p1 and u = 1 gives p2, and neighbouring spans
    // meet exactly at their shared point.
    float t = t1 + (t2 - t1) * u;
    V a1 = ((t1 - t) * s.p0 + (t - t0) * s.p1) / (t1 - t0);
    V a2 = ((t2 - t) * s.p1 + (t - t1) * s.p2) / (t2 - t1);
    V a3 = ((t3 - t) * s.p2 + (t - t2) * s.p3) / (t3 - t2);
    V b1 = ((t2 - t) * a1 + (t - t0) * a2) / (t2 - t0);
    V b2 = ((t3 - t) * a2 + (t - t1) * a3) / (t3 - t1);
    return ((t2 - t) * b1 + (t - t1) * b2) / (t2 - t1);
}

// Takes the difference of two nearby evaluations, one-sided at the ends of the span because u may
// not leave 0..1. If they coincide, the chord gives the direction, and if p1 equals p2 as well the
// result is zero.
template <typename V>
V Tangent(const Span4<V>& s, float u) {
    constexpr float h = 1e-3f;
    float lo = std::max(0.0f, u - h);
    float hi = std::min(1.0f, u + h);
    V d = Evaluate(s, hi) - Evaluate(s, lo);
    float length = glm::length(d);
    if (length > 0.0f)
        return d / length;
    V chord = s.p2 - s.p1;
    float chordLength = glm::length(chord);
    return chordLength > 0.0f ? chord / chordLength : V(0.0f);
}

float TurnAngle(const auto& a, const auto& b) {
    float la = glm::length(a);
    float lb = glm::length(b);
    if (la <= 0.0f || lb <= 0.0f)
        return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN.
    return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f));
}

template <typename V>
std::vector<Span4<V>> MakeSpans(std::span<const V> points, bool closed, std::optional<V> before,
                                std::optional<V> after) {
    std::vector<Span4<V>> spans;
    auto n = static_cast<int>(points.size());
    if (n < 2)
        return spans;
    // Indices from -1 to n + 1 are asked for. A closed curve wraps them, so -1 among 4 points is
    // point 3; an open one mirrors the neighbour through the end point unless a phantom point is
    // given.
    auto at = [&](int i) -> V {
        if (closed)
            return points[static_cast<std::size_t>(((i % n) + n) % n)];
        if (i < 0)
            return before ? *before : 2.0f * points[0] - points[1];
        if (i >= n)
            return after ? *after
                         : 2.0f * points[static_cast<std::size_t>(n - 1)] - points[static_cast<std::size_t>(n - 2)];
        return points[static_cast<std::size_t>(i)];
    };
    // A closed curve has one span more, from the last point back to the first.
    int count = closed ? n : n - 1;
    for (int i = 0; i < count; ++i)
        spans.push_back({at(i - 1), at(i), at(i + 1), at(i + 2)});
    return spans;
}

template <typename V>
std::vector<CurveSample<V>> Sample(std::span<const V> points, bool closed, const CurveSampling& sampling,
                                   std::optional<V> before, std::optional<V> after) {
    std::vector<CurveSample<V>> samples;
    // One point has no direction, so its tangent is zero; no points give an empty result.
    if (points.size() == 1)
        samples.push_back({points[0], V(0.0f), 0.0f, 0.0f});
    std::vector<Span4<V>> spans = MakeSpans(points, closed, before, after);
    if (spans.empty())
        return samples;

    std::vector<V> dense;
    std::vector<float> denseParameter;
    // Later spans skip k = 0, which is the previous span's last point. Three spans give 97 points,
    // not 99, and no piece of zero length at the joins.
    for (std::size_t s = 0; s < spans.size(); ++s)
        for (int k = (s == 0 ? 0 : 1); k <= DenseSteps; ++k) {
            float u = static_cast<float>(k) / DenseSteps;
            dense.push_back(Evaluate(spans[s], u));
            denseParameter.push_back(static_cast<float>(s) + u);
        }

    std::size_t pieces = dense.size() - 1;
    std::vector<float> turnAtJoint(dense.size(), 0.0f);
    for (std::size_t i = 1; i < pieces; ++i)
        turnAtJoint[i] = TurnAngle(dense[i] - dense[i - 1], dense[i + 1] - dense[i]);
    // The ends of a closed curve are one joint, so both get the turn across the seam.
    if (closed && pieces >= 2)
        turnAtJoint[0] = turnAtJoint[pieces] = TurnAngle(dense[pieces] - dense[pieces - 1], dense[1] - dense[0]);

    float tolerance = std::max(sampling.tolerance, 1e-7f);
    std::vector<float> cost(dense.size(), 0.0f);
    // An arc of length L turning by angle A lies about L * A / 8 from its chord, and n chords
    // shrink that gap by n squared. The square root is thus the number of chords a piece needs:
    // length 0.16, turn 0.1 and tolerance 0.002 give 1. Each piece takes half the turn at either
    // joint, so no turn counts twice.
    for (std::size_t i = 0; i < pieces; ++i) {
        float length = glm::length(dense[i + 1] - dense[i]);
        float turn = 0.5f * (turnAtJoint[i] + turnAtJoint[i + 1]);
        float piece = std::sqrt(turn * length / (8.0f * tolerance));
        if (sampling.maxEdge > 0.0f)
            piece = std::max(piece, length / sampling.maxEdge);
        cost[i + 1] = cost[i] + piece;
    }
    // The small slack stops rounding from adding a segment: a cost of 4.0005 gives 4, not 5.
    int segments =
        std::clamp(static_cast<int>(std::ceil(cost.back() - 1e-3f)), std::max(1, sampling.minSegments), MaxSamples);

    auto sampleAt = [&](float parameter) {
        // The parameter at the very end equals the span count, so it is held to the last span with
        // u = 1.
        auto span = std::min(static_cast<std::size_t>(parameter), spans.size() - 1);
        float u = parameter - static_cast<float>(span);
        return CurveSample<V>{Evaluate(spans[span], u), Tangent(spans[span], u), 0.0f, parameter};
    };
    // Targets only rise with k, so the cursor never has to move back.
    std::size_t cursor = 0;
    for (int k = 0; k <= segments; ++k) {
        float target = cost.back() * static_cast<float>(k) / static_cast<float>(segments);
        while (cursor + 1 < pieces && cost[cursor + 1] < target)
            ++cursor;
        float width = cost[cursor + 1] - cost[cursor];
        float f = width > 0.0f ? std::clamp((target - cost[cursor]) / width, 0.0f, 1.0f)
                               : static_cast<float>(k) / static_cast<float>(segments);
        float parameter = denseParameter[cursor] + (denseParameter[cursor + 1] - denseParameter[cursor]) * f;
        // A straight curve without an edge limit costs nothing, so samples are spread evenly by
        // parameter: 2 spans in 4 segments give 0, 0.5, 1, 1.5 and 2.
        if (cost.back() <= 0.0f)
            parameter = static_cast<float>(spans.size()) * static_cast<float>(k) / static_cast<float>(segments);
        // Rounding in the measure of bending can leave the last stretch of a straight curve costing nothing, and
        // the search above would then stop short of it.
        if (k == segments)
            parameter = static_cast<float>(spans.size());
        samples.push_back(sampleAt(parameter));
    }
    // Samples spread by the measure of bending can still leave a sharp bend inside one chord, which then runs nearly
    // across the tangent at one of its ends. A face along such a chord, with two corners at one end and one at the
    // other, would face against normals taken from the tangents; such a chord is halved until it does not.
    if (sampling.followTangents) {
        for (std::size_t i = 0; i + 1 < samples.size() && samples.size() < MaxSamples;) {
            V chord = samples[i + 1].position - samples[i].position;
            float length = glm::length(chord);
            // Cosines between the chord and its end tangents. A chord of no length counts as
            // aligned, since halving it would gain nothing.
            float a = length > 0.0f ? glm::dot(chord, samples[i].tangent) / length : 1.0f;
            float b = length > 0.0f ? glm::dot(chord, samples[i + 1].tangent) / length : 1.0f;
            // With a = 1 and b = -0.5 the sums are 1.5 and 0, so the chord is split. The index
            // then stays put, so that the new first half is tested too.
            if (std::min(2.0f * a + b, a + 2.0f * b) < ChordMargin) {
                float middle = 0.5f * (samples[i].parameter + samples[i + 1].parameter);
                samples.insert(samples.begin() + static_cast<std::ptrdiff_t>(i) + 1, sampleAt(middle));
            } else {
                ++i;
            }
        }
    }
    // Must follow the halving, which inserts samples whose distance is still 0.
    for (std::size_t i = 1; i < samples.size(); ++i)
        samples[i].distance = samples[i - 1].distance + glm::length(samples[i].position - samples[i - 1].position);
    // The two ends come from different spans and may differ by rounding; copying closes the seam
    // exactly. Distance and parameter keep their full-length values.
    if (closed) {
        samples.back().position = samples.front().position;
        samples.back().tangent = samples.front().tangent;
    }
    return samples;
}

} // namespace

std::vector<CurveSample<glm::vec2>> SampleSmoothCurve(std::span<const glm::vec2> points, bool closed,
                                                      const CurveSampling& sampling, std::optional<glm::vec2> before,
                                                      std::optional<glm::vec2> after) {
    return Sample<glm::vec2>(points, closed, sampling, before, after);
}

std::vector<CurveSample<glm::vec3>> SampleSmoothCurve(std::span<const glm::vec3> points, bool closed,
                                                      const CurveSampling& sampling) {
    return Sample<glm::vec3>(points, closed, sampling, std::nullopt, std::nullopt);
}

// Sums the cross products of successive corners, wrapping from last to first. The unit square
// taken counter-clockwise gives 2, and fewer than three points give 0.
float SignedArea(std::span<const glm::vec2> outline) {
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2& a = outline[i];
        const glm::vec2& b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}
