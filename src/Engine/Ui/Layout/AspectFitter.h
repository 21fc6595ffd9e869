#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Layout/LayoutDriver.h"

/// How an aspect fitter keeps its ratio.
enum class AspectRule {
    Off,
    HeightFromWidth,
    WidthFromHeight,
    InsideParent, ///< as large as fits inside the parent's rectangle
    CoverParent, ///< as small as covers the parent's rectangle
};

/// Keeps its own rectangle at a width-to-height ratio.
class AspectFitter : public Component, public ILayoutDriver {
public:
    static void Describe(Fields<AspectFitter>& fields);

    AspectRule Mode() const { return _mode; }
    void SetMode(AspectRule mode);
    /// Width divided by height; above 0.
    float Ratio() const { return _ratio; }
    void SetRatio(float ratio);

    void ArrangeAlong(int axis) override;
    bool DrivesOwnSize() const override { return true; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Changed();

    AspectRule _mode = AspectRule::Off;
    float _ratio = 1.0f;
};
