/*
 * Moves finished boxes onto the tray: CombineOrders picks one list of places, and PutOn parents a
 * box to its place and resets its transform.
 */
#include "Items/Boxes/OrderTray.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Items/Boxes/TargetBox.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

REGISTER_COMPONENT(OrderTray, Component);

namespace {

void PutOn(TargetBox& box, Transform& placement) {
    Transform& transform = box.GetTransform();
    transform.SetParent(&placement, true);
    Quib::Extensions::Reset(transform);
}

} // namespace

void OrderTray::Describe(Fields<OrderTray>& fields) {
    fields.Add("_twoOrdersPlacements", &OrderTray::_twoOrdersPlacements);
    fields.Add("_maxOrdersPlacements", &OrderTray::_maxOrdersPlacements);
}

void OrderTray::CombineOrders(const std::vector<Ref<TargetBox>>& orders) {
    const bool inPair = orders.size() == 2 && _twoOrdersPlacements.size() >= 2;
    const std::vector<Ref<Transform>>& placements = inPair ? _twoOrdersPlacements : _maxOrdersPlacements;
    // Box and place share an index, so an empty entry uses up its place: box, empty, box fills
    // places 0 and 2.
    for (size_t i = 0; i < orders.size(); ++i) {
        TargetBox* box = orders[i].Get();
        if (!box)
            continue;
        // With three boxes and two general places, the box at index 2 is destroyed; a box whose
        // place is empty stays put.
        if (i >= placements.size())
            Destroy(box->Owner());
        else if (Transform* placement = placements[i].Get())
            PutOn(*box, *placement);
    }
}
