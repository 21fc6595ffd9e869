#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Layout/LayoutDriver.h"

/// What a content fitter makes of one axis.
enum class FitTo { Nothing, Min, Preferred };

/// Sets its own rectangle's size along each axis to what the object's sources want (min or preferred), as text
/// and layout groups report it.
class ContentFitter : public Component, public ILayoutDriver {
public:
    static void Describe(Fields<ContentFitter>& fields);

    FitTo Fit(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    void SetFit(int axis, FitTo mode);

    void ArrangeAlong(int axis) override;
    bool DrivesOwnSize() const override { return true; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    FitTo _horizontal = FitTo::Nothing;
    FitTo _vertical = FitTo::Nothing;
};
