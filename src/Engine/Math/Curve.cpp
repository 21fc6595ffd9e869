/*
 * Keeps keys sorted by time, with finite and distinct times, and evaluates between them. The
 * constructor and AddKey both uphold that order, and Evaluate depends on it for its binary search
 * and for a span that is never zero.
 */
#include "Engine/Math/Curve.h"

#include <algorithm>
#include <cmath>

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

} // namespace

Curve::Curve(std::vector<Keyframe> keys) {
    // Non-finite times go before the sort, because NaN would break the ordering it needs.
    std::erase_if(keys, [](const Keyframe& key) { return !std::isfinite(key.time); });
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    for (const Keyframe& key : keys) {
        // The stable sort leaves keys of equal time in the order given, so overwriting keeps the
        // last.
        if (!_keys.empty() && _keys.back().time == key.time)
            _keys.back() = key;
        else
            _keys.push_back(key);
    }
}

Curve Curve::Constant(float startTime, float endTime, float value) {
    return Curve({{startTime, value, 0.0f, 0.0f}, {endTime, value, 0.0f, 0.0f}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero; with slope 0 the two keys then merge in the constructor,
    // leaving endValue.
    const float slope = endTime == startTime ? 0.0f : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, 0.0f, slope}, {endTime, endValue, slope, 0.0f}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue, 0.0f, 0.0f}, {endTime, endValue, 0.0f, 0.0f}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0.0f;
    // Negated so that a NaN time ends here and does not reach the search.
    if (!(time > _keys.front().time))
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;
    // The two checks above put time strictly between the first and last key, so next is never
    // end() and always has a key before it.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), Keyframe{time}, EarlierKey);
    const Keyframe& to = *next;
    const Keyframe& from = *(next - 1);
    // A non-finite tangent on either side of the segment makes it a step; in the formula it would
    // give infinity or NaN.
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent))
        return from.value;
    const float span = to.time - from.time;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to s. Linear(0, 0, 2, 10) at time
    // 1 has s = 0.5 and slope 5: 0 + 0.125 * 2 * 5 + 0.5 * 10 - 0.125 * 2 * 5 = 5.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

std::optional<std::size_t> Curve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time))
        return std::nullopt;
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    // Taken before the insert, which may invalidate the iterator.
    const auto index = static_cast<std::size_t>(at - _keys.begin());
    if (at != _keys.end() && at->time == key.time)
        *at = key;
    else
        _keys.insert(at, key);
    return index;
}

void Curve::RemoveKey(std::size_t index) {
    if (index < _keys.size())
        _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(index));
}
