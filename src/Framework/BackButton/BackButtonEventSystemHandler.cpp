/*
 * Reads the PointerInput's current state each time the base handler asks, caching nothing; an
 * empty reference counts as touch being off, so the press is dropped.
 */
#include "Framework/BackButton/BackButtonEventSystemHandler.h"

#include "Engine/Scene/SceneObject.h"

REGISTER_COMPONENT(ZorvTools::BackButtonEventSystemHandler, ZorvTools::BackButtonInputHandler);

namespace ZorvTools {

void BackButtonEventSystemHandler::Describe(Fields<BackButtonEventSystemHandler>& fields) {
    fields.Add("_eventSystem", &BackButtonEventSystemHandler::_eventSystem);
}

bool BackButtonEventSystemHandler::IsTouchEnabled() const {
    const PointerInput* eventSystem = _eventSystem.Get();
    return eventSystem && eventSystem->Owner().ActiveInHierarchy() && eventSystem->Enabled();
}

} // namespace ZorvTools
