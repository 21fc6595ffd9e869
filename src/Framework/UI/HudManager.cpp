/*
 * Looks up currency definitions and counters by a shared index and passes screen covering on to
 * the shadow. OnCreate starts the counters at 0 once both lists have the same length. The shadow
 * calls use _shadow directly, so it must be set before them.
 */
#include "Framework/UI/HudManager.h"

#include "Engine/System/Log.h"

namespace ZorvTools::UI {

REGISTER_COMPONENT(Singleton<HudManager>, Component);
REGISTER_COMPONENT(HudManager, Singleton<HudManager>);

void HudManager::Describe(Fields<HudManager>& fields) {
    fields.Add("_canvas", &HudManager::_canvas);
    fields.Add("_rootTransform", &HudManager::_rootTransform);
    fields.Add("_currencyDefinitions", &HudManager::_currencyDefinitions);
    fields.Add("_currencyControls", &HudManager::_currencyControls);
    fields.Add("_shadow", &HudManager::_shadow);
}

void HudManager::OnCreate() {
    // InitCurrencyControls indexes both lists without a bounds check, so the lengths must match
    // first.
    if (_currencyDefinitions.size() == _currencyControls.size())
        InitCurrencyControls();
    else
        Log::Error("HUD Manager: Wrong currencies setup. Each definition should be paired with a control!");
}

void HudManager::InitCurrencyControls() {
    for (size_t i = 0; i < _currencyControls.size(); ++i)
        _currencyControls[i]->Init(*_currencyDefinitions[i], 0);
}

const CurrencyDefinition& HudManager::GetCurrencyDefinition(int idx) const {
    // A negative idx becomes a huge size_t, so at() throws std::out_of_range for it too.
    return *_currencyDefinitions.at(static_cast<size_t>(idx)).operator->();
}

CurrencyControl& HudManager::GetCurrencyControl(int idx) const {
    return *_currencyControls.at(static_cast<size_t>(idx)).operator->();
}

void HudManager::ShowTransitShadow(std::function<void()> callback, float delay) {
    _shadow->Show(std::move(callback), delay);
}

void HudManager::HideTransitShadow(std::function<void()> callback) {
    _shadow->Hide(std::move(callback));
}

} // namespace ZorvTools::UI
