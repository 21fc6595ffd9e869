#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Layout/LayoutDriver.h"

class UiRect;

/// What a content fitter makes of one axis.
enum class FitTo { Nothing, Min, Preferred };

/// Sets its own rectangle's size along each axis to what the object's sources want (min or preferred), as text
/// and layout groups report it. It may also shrink the object evenly, by its scale, when the fitted size is larger
/// than the parent's rectangle, so that a long row stays inside the screen.
class ContentFitter : public Component, public ILayoutDriver {
public:
    static void Describe(Fields<ContentFitter>& fields);

    FitTo Fit(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    void SetFit(int axis, FitTo mode);
    /// Whether the object is scaled down evenly to fit inside its parent's rectangle; it is never scaled up.
    bool ShrinksToParent() const { return _shrinkToParent; }
    void SetShrinksToParent(bool shrinks);

    void ArrangeAlong(int axis) override;
    bool DrivesOwnSize() const override { return true; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShrinkToParent(UiRect& rect);

    FitTo _horizontal = FitTo::Nothing;
    FitTo _vertical = FitTo::Nothing;
    bool _shrinkToParent = false;
};
