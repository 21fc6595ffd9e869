#pragma once

#include "Engine/Tween/Tween.h"
#include "Framework/UI/UiTextValue.h"

namespace ZorvTools::UI {

/// A whole number in a text that can count up or down to a new value.
class UiIntTextValue : public UiTextValue<int> {
public:
    /// Stops any running count where it is, then counts to value over duration seconds of real time, easing out.
    void AnimateTo(int value, float duration);
    /// Stops the running count where it is, without completing it.
    void StopCount();
    /// Whether a count is running.
    bool IsCounting() const { return _tweener.IsActive(); }

protected:
    void OnDestroy() override { StopCount(); }

private:
    Tween _tweener;
};

} // namespace ZorvTools::UI
