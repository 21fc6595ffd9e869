/*
 * Maps an order's target setting to the hand anchor for its container, and folds related settings
 * into one of four container kinds. GetAnchor has a case for each kind ContainerOf returns, so a
 * setting folded first finds its anchor. TrashBurger, for example, becomes Burger and gets
 * _burger, but given straight to GetAnchor it logs a warning and gets this object's own transform.
 */
#include "Customers/HandedContainersAnchors.h"

#include "Engine/Scene/Transform.h"
#include "Engine/System/Log.h"

REGISTER_COMPONENT(HandedContainersAnchors, Component);

void HandedContainersAnchors::Describe(Fields<HandedContainersAnchors>& fields) {
    fields.Add("_box", &HandedContainersAnchors::_box);
    fields.Add("_burger", &HandedContainersAnchors::_burger);
    fields.Add("_juice", &HandedContainersAnchors::_juice);
    fields.Add("_candy", &HandedContainersAnchors::_candy);
}

Transform& HandedContainersAnchors::GetAnchor(CustomersOrder::TargetSetting setting) {
    using Setting = CustomersOrder::TargetSetting;
    Ref<Transform> anchor;
    switch (setting) {
    case Setting::BaseBoxes:
    case Setting::IceCream:
    case Setting::HorrorIceCream:
        anchor = _box;
        break;
    case Setting::Blender:
        anchor = _juice;
        break;
    case Setting::Burger:
        anchor = _burger;
        break;
    case Setting::Sweets:
        anchor = _candy;
        break;
    default:
        Log::Warning("Failed to get anchor for '{}'", EnumNames::NameOf(typeid(Setting), int64_t(setting)));
        return GetTransform();
    }
    // The field chosen above must be assigned, as it is dereferenced here.
    return *anchor;
}

CustomersOrder::TargetSetting HandedContainersAnchors::ContainerOf(CustomersOrder::TargetSetting setting) {
    using Setting = CustomersOrder::TargetSetting;
    switch (setting) {
    case Setting::Blender:
        return Setting::Blender;
    case Setting::Burger:
    case Setting::TrashBurger:
        return Setting::Burger;
    case Setting::Sweets:
    case Setting::CandyShovel:
        return Setting::Sweets;
    default:
        return Setting::BaseBoxes;
    }
}
