/*
 * Finds the input actions on demand, going from the referenced PointerInput to its action map and
 * from there, by stored name, to the back-button action. Each step gives nullptr when the one
 * before it is missing.
 */
#include "Framework/Build/ZorvToolsAssets.h"

#include "Engine/Content/AssetType.h"

namespace ZorvTools {

REGISTER_ASSET(ZorvToolsAssets, Asset);

void ZorvToolsAssets::Describe(Fields<ZorvToolsAssets>& fields) {
    fields.Add("_inputActionsAsset", &ZorvToolsAssets::_inputActionsAsset);
    fields.Add("_backButtonAction", &ZorvToolsAssets::_backButtonAction);
    fields.Add("_radialGradientSprite", &ZorvToolsAssets::_radialGradientSprite);
    fields.Add("_radialGradientInvertedSprite", &ZorvToolsAssets::_radialGradientInvertedSprite);
}

ControlMap* ZorvToolsAssets::InputActionsAsset() const {
    const PointerInput* input = _inputActionsAsset.Get();
    return input ? &input->Actions() : nullptr;
}

ControlAction* ZorvToolsAssets::BackButtonAction() const {
    ControlMap* actions = InputActionsAsset();
    // An empty name counts as not set and is never looked up.
    return actions && !_backButtonAction.empty() ? actions->Find(_backButtonAction) : nullptr;
}

} // namespace ZorvTools
