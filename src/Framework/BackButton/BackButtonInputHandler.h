#pragma once

#include "Engine/Input/ControlAction.h"
#include "Engine/Scene/Component.h"

namespace ZorvTools {

/// Turns each performed back action of the framework input into one press of BackButtonController, while the
/// interface takes touches. Needs a ZorvInput in the loaded scenes when it starts.
class BackButtonInputHandler : public Component {
public:
    /// Whether the interface takes input now; presses are dropped while it does not.
    virtual bool IsTouchEnabled() const = 0;

protected:
    /// Throws NullReferenceError when there is no ZorvInput.
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnCancelPerformed(ControlAction& action);

    Ref<ControlAction> _cancel;
};

} // namespace ZorvTools
