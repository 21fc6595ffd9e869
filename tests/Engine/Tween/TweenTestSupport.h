#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tween/Tweens.h"

/// A plain tracked object with a value to tween, for targets that are not scene objects.
class Till : public Object {
public:
    float cash = 0;
};

/// Tweens a float that lives in the test.
inline Tween TweenLevel(float& level, float to, float seconds, const Object* target = nullptr) {
    float* at = &level;
    return Tweens::To(
        target, [at] { return *at; }, [at](float value) { *at = value; }, to, seconds);
}
