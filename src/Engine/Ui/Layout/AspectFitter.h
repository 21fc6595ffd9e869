#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Layout/LayoutDriver.h"

/// How an aspect fitter keeps its ratio.
enum class AspectMode {
    None,
    WidthControlsHeight,
    HeightControlsWidth,
    FitInParent, ///< as large as fits inside the parent's rectangle
    EnvelopeParent, ///< as small as covers the parent's rectangle
};

/// Keeps its own rectangle at a width-to-height ratio.
class AspectFitter : public Component, public ILayoutDriver {
public:
    static void Describe(Fields<AspectFitter>& fields);

    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode mode);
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

    AspectMode _mode = AspectMode::None;
    float _ratio = 1.0f;
};
