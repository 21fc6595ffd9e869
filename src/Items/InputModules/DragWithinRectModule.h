#pragma once

#include "Items/InputModules/DragWithinPolygonModule.h"

class DragRectArea;

/// Drags its good on the plane of a designer-placed rectangle, keeping the finger's point inside the rectangle as
/// seen on the screen. Without a rectangle it drags on the items drag plane.
class DragWithinRectModule : public DragWithinPolygonModule {
public:
    static void Describe(Fields<DragWithinRectModule>& fields);

    DragRectArea* Rect() const { return _rect.Get(); }
    void SetRect(DragRectArea* rect) { _rect = rect; }

    using DragWithinPolygonModule::CalculateDragPoint;
    Vector3 CalculateDragPoint(Vector3 touchPosition) override;

    /// Lets go of the good when it is being dragged, as a cup that throws its good out needs; the finger's drag
    /// itself goes on.
    void ReleaseHandledItem();

private:
    Ref<DragRectArea> _rect;
};
