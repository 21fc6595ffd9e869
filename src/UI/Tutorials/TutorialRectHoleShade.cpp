/*
 * Shades the screen around a focused rectangle, claims hits outside it and suppresses the back
 * button while registered. Show resets the old state, joins the back button chain and blends the
 * hole in; Hide plays the reverse and ends in Destroy. A set _params marks the shade as shown, and
 * hit tests and hole placement depend on it. The tweens carry this as their id, so one Kill
 * cancels them together.
 */
#include "UI/Tutorials/TutorialRectHoleShade.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/BackButton/BackButtonController.h"
#include "Framework/BackButton/BackButtonPressedEventArgsExtensions.h"
#include "Framework/UI/RectHoleImage.h"

using ZorvTools::BackButtonController;
using ZorvTools::UI::RectHoleImage;

REGISTER_COMPONENT(TutorialRectHoleShade, Component);

void TutorialRectHoleShade::Describe(Fields<TutorialRectHoleShade>& fields) {
    fields.Add("_shade", &TutorialRectHoleShade::_shade);
}

void TutorialRectHoleShade::Show(std::shared_ptr<Params> params) {
    // Must run before Destroy, which sets the alpha to 0; in the other order that 0 would be
    // recorded as the default alpha.
    InitDefaults();
    Destroy();
    if (!params)
        return;
    _params = std::move(params);
    BackButtonController::Instance().Add(*this);
    _isRegistered = true;
    Owner().SetActive(true);
    RectHoleImage* shade = _shade.Get();
    if (!shade)
        return;
    // A negative value selects the default recorded from the image, while 0 is a real value and
    // means no padding. Margin follows the same rule.
    shade->SetPadding(_params->Padding >= 0 ? _params->Padding : _defaultPadding);
    shade->SetMargin(_params->Margin >= 0 ? _params->Margin : _defaultMargin);
    // Needs _params, and comes before the blend so that the blend already heads for the right
    // rectangle.
    PlaceHole();
    if (!_params->Animate) {
        shade->SetRectLerp(1);
        SetAlpha(_defaultAlpha);
        return;
    }
    Tweens::To(
        shade, [this] { return Alpha(); }, [this](float alpha) { SetAlpha(alpha); }, _defaultAlpha, FadeTime)
        .SetEase(Ease::OutQuad)
        .SetId(this);
    Tween blend = shade->DoLerpRect(1, FadeTime).SetEase(Ease::OutQuad).SetId(this);
    // Only the hole waits for PreDelay; the alpha fade starts at once.
    if (_params->PreDelay > 0)
        blend.SetDelay(_params->PreDelay);
}

void TutorialRectHoleShade::Hide() {
    if (!_params)
        return;
    if (!_params->Animate) {
        Destroy();
        return;
    }
    // Stops a running show so it does not compete with the fade below, which starts from the
    // current alpha. Hiding halfway therefore fades from a partial shade.
    Tweens::Kill(this);
    // The back button is released as the fade starts, whereas hits outside the hole are still
    // claimed until Destroy resets _params.
    LeaveBackButtonChain();
    RectHoleImage* shade = _shade.Get();
    if (!shade) {
        Destroy();
        return;
    }
    Tweens::To(
        shade, [this] { return Alpha(); }, [this](float alpha) { SetAlpha(alpha); }, 0.0f, FadeTime)
        .SetEase(Ease::InQuad)
        .SetId(this);
    // Both tweens last FadeTime, so the final cleanup can hang on this one alone.
    shade->DoLerpRect(0, FadeTime).SetEase(Ease::InQuad).SetId(this).OnComplete([this] { Destroy(); });
}

void TutorialRectHoleShade::Destroy() {
    LeaveBackButtonChain();
    Tweens::Kill(this);
    Owner().SetActive(false);
    _params.reset();
    if (RectHoleImage* shade = _shade.Get())
        shade->SetRectLerp(0);
    SetAlpha(0);
}

// Returns false for a point inside the hole, so the shade does not claim it, and also when nothing
// is shown or the point misses the shade's plane.
bool TutorialRectHoleShade::AcceptsHit(Vector2 screenPoint, const Camera& camera) {
    RectHoleImage* shade = _shade.Get();
    if (!_params || !shade)
        return false;
    std::optional<Vector2> local = shade->Frame().ScreenToLocal(screenPoint, camera);
    if (!local)
        return false;
    return !shade->FocusedRect().Contains(*local);
}

void TutorialRectHoleShade::OnBackButtonPressed(ZorvTools::IBackButtonPressedEventArgs& args) {
    ZorvTools::BackButtonPressedEventArgsExtensions::Suppress(args);
}

void TutorialRectHoleShade::OnUpdate() {
    if (_params && _params->TrackingEnabled)
        PlaceHole();
}

// Leaves the chain because it was given a reference to this object. Unlike Destroy, it does not
// touch the scene object or the image.
void TutorialRectHoleShade::OnDestroy() {
    LeaveBackButtonChain();
    Tweens::Kill(this);
    _params.reset();
}

void TutorialRectHoleShade::InitDefaults() {
    if (_isInited)
        return;
    // Set even when no image is assigned, so the defaults are read at most once and otherwise keep
    // their initial values.
    _isInited = true;
    RectHoleImage* shade = _shade.Get();
    if (!shade)
        return;
    _defaultAlpha = shade->GetColor().a;
    _defaultMargin = shade->Margin();
    _defaultPadding = shade->Padding();
    shade->SetRectLerp(0);
    SetAlpha(0);
}

void TutorialRectHoleShade::PlaceHole() {
    RectHoleImage* shade = _shade.Get();
    if (!_params || !shade)
        return;
    Rect world = _params->GetTargetWorldRect();
    const Transform& space = shade->GetTransform();
    // The target rectangle has only x and y, so both corners take the shade's own depth.
    float depth = space.Position().z;
    Vector3 lower = space.InverseTransformPoint(Vector3(world.x, world.y, depth));
    Vector3 upper = space.InverseTransformPoint(Vector3(world.x + world.width, world.y + world.height, depth));
    // Size comes from the converted corners, so the shade's scale is accounted for. For an
    // unrotated shade at the origin with scale 2, world x from 2 to 6 becomes local 1 to 3, a
    // width of 2.
    shade->SetFocusedRect({lower.x, lower.y, upper.x - lower.x, upper.y - lower.y});
}

void TutorialRectHoleShade::LeaveBackButtonChain() {
    // Hide and the Destroy that follows it both come here; the flag makes sure Remove runs once
    // per Add.
    if (!_isRegistered)
        return;
    _isRegistered = false;
    BackButtonController::Instance().Remove(*this);
}

void TutorialRectHoleShade::SetAlpha(float alpha) {
    if (RectHoleImage* shade = _shade.Get()) {
        Color color = shade->GetColor();
        color.a = alpha;
        shade->SetColor(color);
    }
}

float TutorialRectHoleShade::Alpha() const {
    RectHoleImage* shade = _shade.Get();
    return shade ? shade->GetColor().a : 0.0f;
}

TutorialRectHoleShade::BindToRectTransform::BindToRectTransform(Ref<UiRect> target) : Target(target) {
    TrackingEnabled = true;
}

Rect TutorialRectHoleShade::BindToRectTransform::GetTargetWorldRect() {
    if (UiRect* target = Target.Get()) {
        std::array<Vector3, 4> corners = target->WorldCorners();
        // Corners 0 and 2 are used as opposite corners: (1, 2) and (4, 6) give position (1, 2) and
        // size 3 by 4. The result is kept for when the target is gone.
        _lastRect = {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    return _lastRect;
}
