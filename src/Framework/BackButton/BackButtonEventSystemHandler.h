#pragma once

#include "Engine/Input/PointerInput.h"
#include "Framework/BackButton/BackButtonInputHandler.h"

namespace ZorvTools {

/// The back-button input handler that follows the interface's PointerInput: presses count only while it
/// exists, its object is active and it is enabled.
class BackButtonEventSystemHandler : public BackButtonInputHandler {
public:
    static void Describe(Fields<BackButtonEventSystemHandler>& fields);

    bool IsTouchEnabled() const override;

private:
    Ref<PointerInput> _eventSystem;
};

} // namespace ZorvTools
