#include "Managers/TablesManager.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Input/QyInputManager.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Tables/Table.h"
#include "Rooms/SingleViewRoom.h"

#include <stdexcept>

REGISTER_COMPONENT(TablesManager, Component);

void TablesManager::Describe(Fields<TablesManager>& fields) {
    fields.Add("_room", &TablesManager::_room);
    fields.Add("_tables", &TablesManager::_tables);
}

namespace {
// A table that lists boxes of its own counts even once they have left with a customer: it is made anew with them.
bool BringsOwnBoxes(const Table& table) {
    return !table.CustomTargetBoxes().empty() || !table.Owner().GetComponentsInChildren<TargetBox>(true).empty();
}
} // namespace

bool TablesManager::InitTable(CustomersOrder::TargetSetting setting, bool fakeTable) {
    const int index = int(setting);
    Table* loaded = _table.Get();
    if (index == _loadedTableIdx && loaded && !BringsOwnBoxes(*loaded)) {
        if (SingleViewRoom* room = _room.Get())
            room->SetGeometryActive(true);
        return false;
    }
    if (index < 0 || size_t(index) >= _tables.size() || !_tables[size_t(index)])
        throw std::out_of_range("no table template for this kind of order");
    _loadedTableIdx = index;
    if (loaded) {
        loaded->DestroyAllItems();
        Destroy(loaded->Owner());
    }
    ClonePlacement placement;
    placement.parent = &GetTransform();
    Table& table = World::Current().Clone(*_tables[size_t(index)], placement);
    Transform& pose = table.GetTransform();
    pose.SetLocalPosition(Vector3(0));
    pose.SetLocalRotation(Quat::Identity);
    pose.SetLocalScale(Vector3(1));
    _table = &table;
    if (fakeTable)
        return true;
    BindRoom(table);
    return true;
}

void TablesManager::BindRoom(Table& table) {
    SingleViewRoom* room = _room.Get();
    if (!room)
        return;
    room->SetFloor(table.Surface());
    room->SetCamera(table.GameplayCamera());
    // A table that sets no marker gets the room's own, not the one the previous table left behind: that table is
    // only destroyed at the end of the frame, so its markers would still bound this table's view.
    room->ReplaceTopInputMarker(table.TopInputMarkerOverride());
    room->ReplaceBottomGeometryMarker(table.BottomGeometryMarkerOverride());
    room->ReplaceBottomInputMarker(table.BottomInputMarkerOverride());
    room->SetGeometryActive(true);
    if (QyInputManager* input = QyInputManager::Instance())
        input->InitWith(*room, table.IsRoomGeometryNeeded());
}
