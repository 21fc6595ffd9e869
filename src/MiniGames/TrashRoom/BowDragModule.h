#pragma once

#include "Items/InputModules/DragWithinPolygonModule.h"

class DragBowArea;

/// Pulls a slingshot's good back within the sling's kite: a finger outside the kite holds the good at the nearest
/// point of its edge, on the kite's own plane.
class BowDragModule : public DragWithinPolygonModule {
public:
    static void Describe(Fields<BowDragModule>& fields);

    DragBowArea* DragArea() const { return _dragArea.Get(); }
    void SetDragArea(Ref<DragBowArea> area) { _dragArea = area; }

    using DragWithinPolygonModule::CalculateDragPoint;
    /// Without an area the good follows the items drag plane.
    Vector3 CalculateDragPoint(Vector3 touchPosition) override;

private:
    Ref<DragBowArea> _dragArea;
};
