#pragma once

#include "Engine/Input/ControlAction.h"
#include "Engine/Input/ControlMap.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Rendering/Texture.h"
#include "Framework/Singletons/ScriptableSingleton.h"

#include <string>

namespace ZorvTools {

/// The framework's own content: the interface's input actions with the back button among them, and the two
/// radial gradients that soft glows and shades are drawn with.
class ZorvToolsAssets : public ScriptableSingleton<ZorvToolsAssets> {
public:
    static void Describe(Fields<ZorvToolsAssets>& fields);

    /// The actions of the designer's interface input; nullptr when none is set.
    ControlMap* InputActionsAsset() const;
    /// The action of that set named by the back-button field; nullptr when either is missing.
    ControlAction* BackButtonAction() const;
    /// Opaque in the middle, fading to clear at the rim.
    Ref<Texture> RadialGradientSprite() const { return _radialGradientSprite; }
    /// Clear in the middle, growing opaque towards the rim.
    Ref<Texture> RadialGradientInvertedSprite() const { return _radialGradientInvertedSprite; }

private:
    Ref<PointerInput> _inputActionsAsset;
    std::string _backButtonAction;
    Ref<Texture> _radialGradientSprite;
    Ref<Texture> _radialGradientInvertedSprite;
};

} // namespace ZorvTools
