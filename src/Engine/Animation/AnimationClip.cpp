/*
 * Binds the clip's data to named fields for loading and works out how long a clip lasts from its
 * stored length, curves and events.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>

REGISTER_ENUM(AnimatedProperty, {"PositionX", 0}, {"PositionY", 1}, {"PositionZ", 2}, {"EulerX", 3}, {"EulerY", 4},
              {"EulerZ", 5}, {"RotationX", 6}, {"RotationY", 7}, {"RotationZ", 8}, {"RotationW", 9}, {"ScaleX", 10},
              {"ScaleY", 11}, {"ScaleZ", 12}, {"Active", 13});

namespace {
constexpr float ShortestClip = 1.0f / 60.0f; ///< seconds
}

void ClipCurve::Describe(Fields<ClipCurve>& fields) {
    fields.Add("path", &ClipCurve::path);
    fields.Add("property", &ClipCurve::property);
    fields.Add("curve", &ClipCurve::curve);
}

void ClipEvent::Describe(Fields<ClipEvent>& fields) {
    fields.Add("time", &ClipEvent::time);
    fields.Add("name", &ClipEvent::name);
    fields.Add("floatValue", &ClipEvent::floatValue);
    fields.Add("intValue", &ClipEvent::intValue);
    fields.Add("text", &ClipEvent::text);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("name", &AnimationClip::name);
    fields.Add("length", &AnimationClip::length);
    fields.Add("curves", &AnimationClip::curves);
    fields.Add("events", &AnimationClip::events);
}

// A stored length above zero wins, even when curves or events run past it. Otherwise the latest
// curve end or event time counts: length 0, a curve ending at 0.8 and an event at 1.2 give 1.2.
float AnimationClip::Length() const {
    float end = length;
    // Negated so that NaN also takes the fallback, as zero and negative lengths do.
    if (!(end > 0.0f)) {
        end = 0.0f;
        for (const ClipCurve& curve : curves)
            end = std::max(end, curve.curve.EndTime());
        for (const ClipEvent& event : events)
            end = std::max(end, event.time);
    }
    // An empty clip therefore lasts 1/60 s, never zero.
    return std::max(end, ShortestClip);
}
