#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/Graphics/UiGraphic.h"
#include "Framework/BackButton/IBackButtonHandler.h"

#include <memory>

class UiRect;
namespace ZorvTools::UI {
class RectHoleImage;
}

/// A dark shade over the whole screen with a rectangular hole: touches pass only inside the hole, and the back button
/// does nothing while it is shown. Sits on the shade image's object.
class TutorialRectHoleShade : public Component, public IHitFilter, public ZorvTools::IBackButtonHandler {
public:
    struct Params;
    struct BindToRectTransform;

    static void Describe(Fields<TutorialRectHoleShade>& fields);

    /// Replaces whatever is shown; nullptr only hides at once.
    void Show(std::shared_ptr<Params> params);
    /// Fades out, or goes at once when shown without animation; nothing when nothing is shown.
    void Hide();
    /// Hides at once and forgets the parameters.
    void Destroy();
    const Params* CurrentParams() const { return _params.get(); }

    bool AcceptsHit(Vector2 screenPoint, const Camera& camera) override;
    void OnBackButtonPressed(ZorvTools::IBackButtonPressedEventArgs& args) override;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static constexpr float FadeTime = 0.4f; ///< seconds

    void InitDefaults();
    void PlaceHole();
    void LeaveBackButtonChain();
    void SetAlpha(float alpha);
    float Alpha() const;

    Ref<ZorvTools::UI::RectHoleImage> _shade;
    std::shared_ptr<Params> _params;
    bool _isInited = false;
    bool _isRegistered = false;
    float _defaultAlpha = 0;
    float _defaultMargin = 0;
    float _defaultPadding = 0;
};

/// What the shade leaves open, and how it comes in.
struct TutorialRectHoleShade::Params {
    virtual ~Params() = default;
    /// Seconds before the hole closes in on the target; the fade is not delayed.
    float PreDelay = 0;
    /// Negative keeps the shade image's own value.
    float Margin = -1;
    float Padding = -1;
    bool Animate = true;
    /// Whether the hole follows the target every frame.
    bool TrackingEnabled = false;
    /// The hole in world space.
    virtual Rect GetTargetWorldRect() = 0;
};

/// The rectangle of a live interface element; the last one seen once it is gone.
struct TutorialRectHoleShade::BindToRectTransform : Params {
    explicit BindToRectTransform(Ref<UiRect> target);
    Ref<UiRect> Target;
    Rect GetTargetWorldRect() override;

private:
    Rect _lastRect;
};
