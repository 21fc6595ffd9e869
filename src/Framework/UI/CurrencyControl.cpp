/*
 * Writes a currency amount to a counter, at once or as a running count, and switches the owner
 * object on or off with it when hiding is enabled. Init and the immediate form of SetValueTo both
 * pass through ShowNow. A delayed hide is kept in _pendingHide, and both ways of setting a value
 * stop it first, so an old hide can't switch off a refilled counter.
 */
#include "Framework/UI/CurrencyControl.h"

#include "Engine/Scene/SceneObject.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

#include <limits>

namespace ZorvTools::UI {

REGISTER_COMPONENT(CurrencyControl, Component);

void CurrencyControl::Describe(Fields<CurrencyControl>& fields) {
    fields.Add("_icon", &CurrencyControl::_icon);
    fields.Add("_value", &CurrencyControl::_value);
    fields.Add("_root", &CurrencyControl::_root);
    fields.Add("_button", &CurrencyControl::_button);
    fields.Add("_hideIfNone", &CurrencyControl::_hideIfNone);
    fields.Add("_childCanvas", &CurrencyControl::_childCanvas);
    fields.Add("_defaultSorting", &CurrencyControl::_defaultSorting);
    fields.Add("_onTopSorting", &CurrencyControl::_onTopSorting);
}

void CurrencyControl::OnCreate() {
    _rectTransform = Owner().GetComponent<UiRect>();
}

void CurrencyControl::ShowNow(int value) {
    StopRoutine(_pendingHide);
    _pendingHide = {};
    if (UiIntTextValue* text = _value.Get()) {
        text->StopCount();
        text->SetValue(value);
    }
}

void CurrencyControl::Init(const ZorvTools::ICurrency& currency, int value) {
    if (UiImage* icon = _icon.Get())
        icon->SetTexture(currency.Icon());
    ShowNow(value);
    if (_hideIfNone)
        Owner().SetActive(value > 0);
}

void CurrencyControl::SetValueTo(int value, float duration) {
    if (value > 0 && _hideIfNone)
        Owner().SetActive(true);
    // The bound is the smallest positive float, so zero and negative durations land here.
    if (duration < std::numeric_limits<float>::denorm_min()) {
        ShowNow(value);
    } else {
        StopRoutine(_pendingHide);
        _pendingHide = {};
        if (UiIntTextValue* text = _value.Get())
            text->AnimateTo(value, duration);
    }
    // Runs after the value branch has dropped the older handle. SetValueTo(0, 2) switches the
    // owner off 2 seconds later, unless another value arrives first.
    if (value <= 0 && _hideIfNone) {
        if (duration <= 0.0f)
            Owner().SetActive(false);
        else
            _pendingHide = Quib::Extensions::Delayed(
                *this, [this] { Owner().SetActive(false); }, duration);
    }
}

void CurrencyControl::SetOnTop(bool onTop) {
    if (Canvas* canvas = _childCanvas.Get())
        canvas->SetOrder(onTop ? _onTopSorting : _defaultSorting);
}

} // namespace ZorvTools::UI
