#pragma once

#include "Engine/Math/Curve.h"
#include "Items/InputModules/DragWithinRectModule.h"

#include <optional>

/// A rectangle drag whose points are pushed along world x by two curves: one read at the point's height inside the
/// rectangle, one at its depth, both from 0 at the rectangle's lower or nearer edge to 1 at the other.
class DragWithinCurveOffsetModule : public DragWithinRectModule {
public:
    static void Describe(Fields<DragWithinCurveOffsetModule>& fields);

    const std::optional<Curve>& OffsetY() const { return _offsetY; }
    void SetOffsetY(std::optional<Curve> curve) { _offsetY = std::move(curve); }
    const std::optional<Curve>& OffsetZ() const { return _offsetZ; }
    void SetOffsetZ(std::optional<Curve> curve) { _offsetZ = std::move(curve); }

    using DragWithinRectModule::CalculateDragPoint;
    Vector3 CalculateDragPoint(Vector3 touchPosition) override;

private:
    std::optional<Curve> _offsetY;
    std::optional<Curve> _offsetZ;
};
