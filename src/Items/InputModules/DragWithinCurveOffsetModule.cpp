/*
 * Takes the rectangle-bound drag point and shifts its x by the sum of up to two curve values, read
 * at the point's relative height and depth between the rectangle's world corners. A missing curve
 * or rectangle adds nothing.
 */
#include "Items/InputModules/DragWithinCurveOffsetModule.h"

#include "Engine/Math/Scalar.h"
#include "Input/Areas/DragRectArea.h"

#include <cmath>

REGISTER_COMPONENT(DragWithinCurveOffsetModule, DragWithinRectModule);

void DragWithinCurveOffsetModule::Describe(Fields<DragWithinCurveOffsetModule>& fields) {
    fields.Add("_offsetY", &DragWithinCurveOffsetModule::_offsetY);
    fields.Add("_offsetZ", &DragWithinCurveOffsetModule::_offsetZ);
}

namespace {

/// Whether a span can be divided by: neither zero nor NaN.
bool IsUsableSpan(float span) {
    return span != 0 && !std::isnan(span);
}

} // namespace

Vector3 DragWithinCurveOffsetModule::CalculateDragPoint(Vector3 touchPosition) {
    const Vector3 point = DragWithinRectModule::CalculateDragPoint(touchPosition);
    DragRectArea* rect = Rect();
    if (!rect)
        return point;
    const std::span<const Vector3> corners = rect->WorldBounds();
    if (corners.size() < 3)
        return point;
    float offset = 0;
    // Corners 1 and 2 give the height, corners 0 and 1 the depth, so three corners are enough.
    // With corner heights 1 and 3, a point at y 1.5 reads the curve at 0.25.
    const float height = corners[2].y - corners[1].y;
    if (_offsetY && IsUsableSpan(height))
        offset += _offsetY->Evaluate(Clamp01((point.y - corners[1].y) / height));
    const float depth = corners[1].z - corners[0].z;
    if (_offsetZ && IsUsableSpan(depth))
        offset += _offsetZ->Evaluate(Clamp01((point.z - corners[0].z) / depth));
    return Vector3(point.x + offset, point.y, point.z);
}
