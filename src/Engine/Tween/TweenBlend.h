#pragma once

#include "Engine/Math/Rotation.h"
#include "Engine/Math/Vector.h"

#include <algorithm>
#include <cmath>
#include <limits>

/// How tweens mix values of one type. Types with +, - and * float (floats, vectors, colours) need nothing more;
/// another value type gets a specialisation next to its definition.
template <class T>
struct TweenBlend {
    /// The value at amount of the way from start to end; amount leaves 0..1 under overshooting eases.
    static T Mix(const T& start, const T& end, float amount) { return start + (end - start) * amount; }
    /// start moved by offset, for relative tweens.
    static T Offset(const T& start, const T& offset) { return start + offset; }
    /// Where pass number passes begins when each pass goes on from the last (incremental loops).
    static T Step(const T& start, const T& end, int passes) { return start + (end - start) * float(passes); }
};

/// Whole numbers land on the nearest value, ties to even.
template <>
struct TweenBlend<int> {
    static int Mix(int start, int end, float amount) { return Round(start + (double(end) - start) * amount); }
    static int Offset(int start, int offset) { return Round(double(start) + offset); }
    static int Step(int start, int end, int passes) { return Round(start + (double(end) - start) * passes); }

private:
    static int Round(double value) {
        constexpr double low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
        return std::isnan(value) ? 0 : int(std::clamp(std::nearbyint(value), low, high));
    }
};

/// Rotations turn the short way round; an offset turns in the object's own frame.
template <>
struct TweenBlend<Quaternion> {
    static Quaternion Mix(const Quaternion& start, const Quaternion& end, float amount) {
        return SlerpUnclamped(start, end, amount);
    }
    static Quaternion Offset(const Quaternion& start, const Quaternion& offset) { return Normalized(start * offset); }
    static Quaternion Step(const Quaternion& start, const Quaternion& end, int passes) {
        Quaternion change = Normalized(Inverse(start) * end);
        if (change.w < 0)
            change = -change;
        const float angle = glm::angle(change);
        if (angle < 1e-6f)
            return start;
        return Normalized(start * glm::angleAxis(angle * float(passes), glm::axis(change)));
    }
};
