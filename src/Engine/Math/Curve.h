#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

/// One key of a Curve. Tangents are slopes (value per unit of time) on each side of the key; an infinite one
/// holds the earlier key's value flat up to the next key, for steps.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

/// A value over time through key frames, cubic Hermite between neighbours. Before the first key and after the last
/// it holds their values; an empty curve is 0 everywhere.
class Curve {
public:
    Curve() = default;
    /// Keys in any order; they are sorted by time, of keys at the same time the last given is kept, and keys whose
    /// time is not finite are dropped.
    explicit Curve(std::vector<Keyframe> keys);

    /// A flat line at value from startTime to endTime.
    static Curve Constant(float startTime, float endTime, float value);
    /// A straight line between the two points.
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    /// Starts and ends with zero slope.
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// The curve's value at time; a NaN time gives the first key's value.
    float Evaluate(float time) const;

    std::span<const Keyframe> Keys() const { return _keys; }
    /// Inserts in time order and returns the key's index; a key already at that time is replaced. A key whose time
    /// is not finite is refused.
    std::optional<std::size_t> AddKey(const Keyframe& key);
    /// Out of range does nothing.
    void RemoveKey(std::size_t index);
    /// Time of the first key; 0 when empty.
    float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().time; }
    /// Time of the last key; 0 when empty.
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> _keys;
};
