#pragma once

#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

/// A point on a sampled curve.
template <typename V>
struct CurveSample {
    V position;
    V tangent; ///< unit length
    float distance = 0.0f; ///< along the curve from its start
    float parameter = 0.0f; ///< index of the control point before it plus the fraction of the way to the next
};

/// How densely a curve is sampled.
struct CurveSampling {
    float tolerance = 0.002f; ///< largest gap between the curve and its chords
    float maxEdge = 0.0f; ///< longest chord; 0 for no limit
    int minSegments = 1;
    bool followTangents = false; ///< split chords that run so far across the tangents at their ends that faces along
                                 ///< them would face against normals taken from those tangents
};

/// Samples a centripetal Catmull-Rom curve through `points`, more densely where it bends. An open curve's ends
/// are extended straight unless `before` or `after` name the phantom points beyond them; a closed curve ends
/// with a copy of its first sample.
std::vector<CurveSample<glm::vec2>> SampleSmoothCurve(std::span<const glm::vec2> points, bool closed,
                                                      const CurveSampling& sampling,
                                                      std::optional<glm::vec2> before = std::nullopt,
                                                      std::optional<glm::vec2> after = std::nullopt);

/// The same for a curve in space.
std::vector<CurveSample<glm::vec3>> SampleSmoothCurve(std::span<const glm::vec3> points, bool closed,
                                                      const CurveSampling& sampling);

/// Twice the signed area of a closed outline: positive when it runs counter-clockwise with y up.
float SignedArea(std::span<const glm::vec2> outline);
