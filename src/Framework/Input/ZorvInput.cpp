/*
 * Looks up seven named actions in the assigned PointerInput at creation and hands them out by
 * reference. Asset, Enable and Disable work on the whole action set and first check that the input
 * still exists.
 */
#include "Framework/Input/ZorvInput.h"

REGISTER_COMPONENT(ZorvTools::Singleton<ZorvTools::Input::ZorvInput>, Component);
REGISTER_COMPONENT(ZorvTools::Input::ZorvInput, ZorvTools::Singleton<ZorvTools::Input::ZorvInput>);

namespace ZorvTools::Input {

void ZorvInput::Describe(Fields<ZorvInput>& fields) {
    fields.Add("_inputSystem", &ZorvInput::_inputSystem);
}

ControlMap& ZorvInput::Asset() const {
    // _asset is a plain pointer that keeps its address after the input is gone, so _inputSystem
    // has to be tested as well.
    if (!_inputSystem || !_asset)
        throw NullReferenceError("ZorvInput has no interface input");
    return *_asset;
}

void ZorvInput::Enable() {
    if (_inputSystem && _asset)
        _asset->Enable();
}

void ZorvInput::Disable() {
    if (_inputSystem && _asset)
        _asset->Disable();
}

void ZorvInput::OnCreate() {
    _asset = &_inputSystem->Actions();
    _point = &_asset->At("Point");
    _click = &_asset->At("Click");
    _cancel = &_asset->At("Cancel");
    _hold = &_asset->At("Hold");
    _pointFinger2 = &_asset->At("PointFinger2");
    _holdFinger2 = &_asset->At("HoldFinger2");
    _threeFingersTap = &_asset->At("ThreeFingersTap");
    // The look-ups above come first, so a missing action throws before any is switched on.
    for (ControlAction* action : {_hold.Get(), _pointFinger2.Get(), _holdFinger2.Get(), _threeFingersTap.Get()})
        action->Enable();
}

} // namespace ZorvTools::Input
