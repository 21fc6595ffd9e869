/*
 * Reads and switches the enabled flag of one component, looking it up through its Ref on each call
 * because it may be gone by then.
 */
#include "Framework/Ads/EventSystemAdsTouchManager.h"

namespace ZorvTools {

bool EventSystemAdsTouchManager::IsTouchEnabled() const {
    const Component* eventSystem = _eventSystem.Get();
    return !eventSystem || eventSystem->Enabled();
}

void EventSystemAdsTouchManager::SetIsTouchEnabled(bool enabled) {
    if (Component* eventSystem = _eventSystem.Get())
        eventSystem->SetEnabled(enabled);
}

} // namespace ZorvTools
