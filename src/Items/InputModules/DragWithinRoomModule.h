#pragma once

#include "Items/InputModules/DragWithinPolygonModule.h"

/// Drags its good on the items drag plane, stopping at the edge of the room's visible floor.
class DragWithinRoomModule : public DragWithinPolygonModule {
public:
    using DragWithinPolygonModule::CalculateDragPoint;
    Vector3 CalculateDragPoint(Vector3 touchPosition) override;
};
