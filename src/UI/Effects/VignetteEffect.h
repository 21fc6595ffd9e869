#pragma once

#include "Engine/Ui/Graphics/UiGraphic.h"
#include "UI/Effects/ScreenEffectBase.h"

#include <memory>
#include <string_view>

/// A dark shade along the screen's edges, drawn behind everything else in its rectangle. Made hidden.
class VignetteEffect : public ScreenEffectBase {
public:
    static constexpr std::string_view VignetteObjectPath = "Vignette_ScreenEffect";
    static constexpr float AnimationDuration = 0.55f; ///< seconds

    /// Copies the vignette picture into root, filling it, transparent and inactive.
    explicit VignetteEffect(UiRect& root);
    VignetteEffect(const VignetteEffect&) = delete;
    VignetteEffect& operator=(const VignetteEffect&) = delete;

    void Show(bool animated) override;
    void Hide(bool animated, bool autoDrop) override;
    /// Destroys the picture; the effect shows nothing afterwards.
    void Drop();

    /// The copied picture; nullptr after Drop.
    UiGraphic* Image() const { return _vignetteObject.Get(); }

private:
    Ref<UiGraphic> _vignetteObject;
    /// Lets a running fade know whether the effect still exists.
    std::shared_ptr<VignetteEffect*> _self = std::make_shared<VignetteEffect*>(this);
};
