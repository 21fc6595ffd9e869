#pragma once

#include "Engine/Input/ControlAction.h"
#include "Engine/Input/PointerInput.h"
#include "Framework/Singletons/Singleton.h"

namespace ZorvTools::Input {

/// The framework's way to the interface's actions: the pointer, click, back, hold, second-finger and three-finger
/// actions of the designer-set PointerInput. Hold, PointFinger2, HoldFinger2 and ThreeFingersTap are switched on
/// when it is created; the others follow the PointerInput.
class ZorvInput : public Singleton<ZorvInput> {
public:
    static void Describe(Fields<ZorvInput>& fields);

    /// The action set of the interface's input; throws NullReferenceError once that input is gone.
    ControlMap& Asset() const;

    /// Each throws NullReferenceError before creation or once the interface's input is gone.
    ControlAction& Point() const { return *_point; }
    ControlAction& Click() const { return *_click; }
    /// The back button: Escape or the phone's back key.
    ControlAction& Cancel() const { return *_cancel; }
    ControlAction& Hold() const { return *_hold; }
    ControlAction& PointFinger2() const { return *_pointFinger2; }
    ControlAction& HoldFinger2() const { return *_holdFinger2; }
    ControlAction& ThreeFingersTap() const { return *_threeFingersTap; }

    /// Every action of the set; nothing once the interface's input is gone.
    void Enable();
    void Disable();

protected:
    /// Throws when the interface's input is unset or lacks one of the seven actions.
    void OnCreate() override;

private:
    Ref<PointerInput> _inputSystem;
    ControlMap* _asset = nullptr; ///< owned by _inputSystem, valid while it lives
    Ref<ControlAction> _point, _click, _cancel, _hold, _pointFinger2, _holdFinger2, _threeFingersTap;
};

} // namespace ZorvTools::Input
