#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Framework/Ads/IAdsHelperTouchManager.h"

namespace ZorvTools {

/// The advert touch lock over the component that hands touches to the interface: the lock disables it. Once that
/// component is gone the interface counts as taking touches and the lock does nothing.
class EventSystemAdsTouchManager : public IAdsHelperTouchManager {
public:
    explicit EventSystemAdsTouchManager(Component& eventSystem) : _eventSystem(eventSystem) {}

    bool IsTouchEnabled() const override;
    void SetIsTouchEnabled(bool enabled) override;

private:
    Ref<Component> _eventSystem;
};

} // namespace ZorvTools
