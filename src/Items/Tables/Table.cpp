/*
 * Registers the base table and describes its settings: camera, surface, input switches, room
 * markers and the table's own boxes. The behaviour comes from subclasses, which describe just
 * their own fields and register with this class as their base.
 */
#include "Items/Tables/Table.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Items/Boxes/TargetBox.h"

REGISTER_COMPONENT(Table, Component);

void Table::Describe(Fields<Table>& fields) {
    fields.Add("_gameplayCamera", &Table::_gameplayCamera);
    fields.Add("_surface", &Table::_surface);
    fields.Add("_isItemsPreGeneration", &Table::_isItemsPreGeneration);
    // TableWithTutorial weighs these two switches against the input mode in the settings to choose
    // between tap and drag.
    fields.Add("_isTapInputAvailable", &Table::_isTapInputAvailable);
    fields.Add("_isDragInputAvailable", &Table::_isDragInputAvailable);
    fields.Add("_isRoomGeometryNeeded", &Table::_isRoomGeometryNeeded);
    fields.Add("_topInputMarkerOverride", &Table::_topInputMarkerOverride);
    fields.Add("_bottomGeometryMarkerOverride", &Table::_bottomGeometryMarkerOverride);
    fields.Add("_bottomInputMarkerOverride", &Table::_bottomInputMarkerOverride);
    fields.Add("_customBoxes", &Table::_customBoxes);
}
