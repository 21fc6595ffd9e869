/*
 * Borrows the finished order's box for the time of the screen, shows it spinning through a camera
 * that draws into a texture, and returns it. OnLoaded takes the order, chooses between the reward
 * and the next button as the way out, and sets up the texture before AnimateIn starts the tweens
 * and the Spin routine. ScreenBase::OnLoaded runs only once the order has grown to full size.
 * Close animates the pieces out, then GiveOrderBack undoes the loan and ScreenBase::Close follows;
 * OnDestroy makes up for a loan still open.
 */
#include "Screens/WellDoneScreen/WellDoneScreen.h"

#include "Engine/Core/RunState.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/TargetTexture.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Graphics/UiTexture.h"
#include "Engine/Ui/Layout/LayoutRebuild.h"
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Framework/GameData/Currencies.h"
#include "Framework/Localization/LocalizationHelper.h"
#include "Framework/UI/CurrencyControl.h"
#include "Framework/UI/HudManager.h"
#include "Framework/UI/ZorvButton.h"
#include "Items/Boxes/TargetBox.h"
#include "Screens/RewardScreens.h"
#include "UI/Fades/UiFades.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

#include <cmath>

REGISTER_COMPONENT(WellDoneScreen::ScreenBase, Component);
REGISTER_COMPONENT(WellDoneScreen, WellDoneScreen::ScreenBase);

using namespace ZorvTools::Extensions;
using ZorvTools::UI::ZorvButton;

namespace {
/// Seconds.
constexpr float OrderScaleDuration = 0.4f;
constexpr float OrderDelay = 0.1f;
constexpr float NextDelay = 0.1f;

RunStatic<Vector3> lastRewardPosition;

// Records the object itself first, then its children depth first, so a box with two childless
// goods gives three entries. Refs are stored because an object may be destroyed before its layer
// is put back.
void CollectLayers(SceneObject& object, std::vector<std::pair<Ref<SceneObject>, int>>& layers) {
    layers.emplace_back(Ref<SceneObject>(&object), object.Layer());
    Transform& transform = object.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i)
        CollectLayers(transform.Child(i).Owner(), layers);
}
} // namespace

void WellDoneScreen::Describe(Fields<WellDoneScreen>& fields) {
    fields.Add("_back", &WellDoneScreen::_back);
    fields.Add("_itemTitle", &WellDoneScreen::_itemTitle);
    fields.Add("_nextButton", &WellDoneScreen::_nextButton);
    fields.Add("_rewardControl", &WellDoneScreen::_rewardControl);
    fields.Add("_orderPlacement", &WellDoneScreen::_orderPlacement);
    fields.Add("_angularSpeed", &WellDoneScreen::_angularSpeed);
    fields.Add("_orderCamera", &WellDoneScreen::_orderCamera);
    fields.Add("_orderRender", &WellDoneScreen::_orderRender);
}

Vector3 WellDoneScreen::GetRewardControlPosition() {
    return RewardScreens::TrackRewardPosition<WellDoneScreen>(*lastRewardPosition);
}

void WellDoneScreen::OnLoaded(Input input) {
    if (TargetBox* box = input.OrderForCustomer.Get())
        TakeOrder(*box);
    if (!input.Caption.empty())
        _itemTitle->SetText(input.Caption);
    if (Camera* camera = _orderCamera.Get())
        camera->GetTransform().SetLocalPosition({0.0f, input.OrderOffsetY, 0.0f});

    RewardControl& reward = *_rewardControl;
    _hasReward = input.Reward.has_value();
    // One of two ways out is wired up: the reward's InteractionCompleted with the button hidden,
    // or the button with the reward hidden. AnimateIn and Close read these active states instead
    // of the input.
    if (_hasReward) {
        reward.Init(*input.Reward);
        if (Text* noThanks = reward.NoThanksText().Get())
            noThanks->SetText(LocalizationHelper::GetLocalizedString("n_is_enough_key", input.Reward->MoneyReward));
        reward.InteractionCompleted.Add(this, [this] { Close(); });
        _nextButton->Owner().SetActive(false);
        // Balanced by the RaiseCurrencies(false) in GiveOrderBack, which also depends on
        // _hasReward.
        RaiseCurrencies(true);
        *lastRewardPosition = reward.RewardTextPosition();
    } else {
        _nextButton->OnClick().Add(this, [this] { Close(); });
        reward.Owner().SetActive(false);
    }

    if (UiTexture* render = _orderRender.Get()) {
        // The texture follows the view's own size, or 512 by 512 when it has no UiRect; a side of
        // 0.4 would truncate to 0 and is raised to 1 below.
        auto* rect = dynamic_cast<UiRect*>(&render->GetTransform());
        Vector2 size = rect ? rect->Size() : Vector2(512.0f);
        // The engine's targets smooth their edges with four samples or none; four is the nearer to the two asked.
        TargetTexture& texture =
            Assets::Create<TargetTexture>(std::max(1, int(size.x)), std::max(1, int(size.y)), 4, "WellDoneOrder");
        _renderTexture = &texture;
        if (Camera* camera = _orderCamera.Get()) {
            camera->SetTarget(_renderTexture);
            camera->SetEnabled(true);
        }
        render->SetTexture(Ref<Texture>(&texture));
    }

    RewardScreens::LiftAboveBanner(reward, BannerLift);
    if (auto* root = dynamic_cast<UiRect*>(&GetTransform()))
        LayoutRebuild::RebuildNow(*root);
    // Cancels the screen's own scale for the order: at a root scale of 0.5 the placement gets 2,
    // and 0.5 * 2 = 1. A scale of 0 falls back to 1 instead of dividing by it. AnimateIn takes
    // this value as the end of its growth, so it has to be set first.
    float screenScale = GetTransform().LocalScale().x;
    if (Transform* placement = _orderPlacement.Get())
        placement->SetLocalScale(Vector3(screenScale != 0 ? 1.0f / screenScale : 1.0f));
    AnimateIn(std::move(input));
}

void WellDoneScreen::TakeOrder(TargetBox& box) {
    _box = &box;
    SceneObject& order = box.Owner();
    // Parent and layers are read before anything changes; afterwards the box would only report the
    // placement and OrderLayer.
    _baseOrderParent = Ref<Transform>(order.GetTransform().Parent());
    _baseOrderLayers.clear();
    CollectLayers(order, _baseOrderLayers);
    Transform& transform = order.GetTransform();
    transform.SetParent(_orderPlacement.Get(), false);
    transform.SetLocalPosition(Vector3(0.0f));
    transform.SetLocalScale(Vector3(1.0f));
    transform.SetLocalRotation(Quaternion());
    for (auto& [object, layer] : _baseOrderLayers)
        if (SceneObject* live = object.Get())
            live->SetLayer(OrderLayer);
}

void WellDoneScreen::AnimateIn(Input input) {
    UiGroup& back = *_back;
    back.SetAlpha(0.0f);
    FadeTarget backFade = FadeOf(back);
    Unscaled(Tweens::To(&back, backFade.alpha, backFade.setAlpha, 1.0f, Duration).SetEase(FadeInEase));
    Unscaled(DOShow(FadeOf(*_itemTitle), ShiftTop, Duration, ShowEase));

    Transform& placement = *_orderPlacement;
    // The target scale must be read before it is overwritten with zero, as the tween grows back to
    // it.
    Vector3 scale = placement.LocalScale();
    placement.SetLocalScale(Vector3(0.0f));
    // Ends 0.1 + 0.4 = 0.5 s after it starts. The input is moved into the callback because
    // OnLoaded has returned by then.
    Unscaled(TweenScale(placement, scale, OrderScaleDuration))
        .SetEase(ShowEase)
        .SetDelay(OrderDelay)
        .OnComplete([this, input = std::move(input)] { ScreenBase::OnLoaded(input); });
    _spin = StartRoutine(Spin());

    if (!_nextButton->Owner().ActiveSelf())
        _rewardControl->AnimateIn(NextDelay);
    else
        Unscaled(DOShow(FadeOf(*_nextButton, *_nextButton), ShiftTop, Duration, ShowEase, NextDelay));
}

// Turns the placement a little each frame; the loop has no end of its own, so Close stops the
// routine by its handle. At 45 degrees per second and a frame of 0.02 s one step is 0.9 degrees,
// whatever the game's time scale is.
Routine WellDoneScreen::Spin() {
    while (true) {
        if (Transform* placement = _orderPlacement.Get())
            placement->SetLocalRotation(placement->LocalRotation() *
                                        AngleAxis(_angularSpeed * Time::UnscaledDelta(), Vector3(0.0f, 1.0f, 0.0f)));
        co_await NextFrame();
    }
}

void WellDoneScreen::Close(std::monostate result) {
    if (_isClosing)
        return;
    _isClosing = true;
    ClosingStarted();
    Unscaled(DOHide(FadeOf(*_itemTitle), ShiftTop, Duration, HideEase));
    Transform& placement = *_orderPlacement;
    // An entrance still running would pull the scale up while the next tween pulls it down.
    Tweens::Kill(&placement);
    Unscaled(TweenScale(placement, Vector3(0.0f), OrderScaleDuration))
        .SetEase(HideEase)
        .SetDelay(OrderDelay)
        .OnComplete([this] { StopRoutine(_spin); });
    if (_nextButton->Owner().ActiveSelf())
        Unscaled(DOHide(FadeOf(*_nextButton, *_nextButton), ShiftBottom, Duration, HideEase));
    float delay = _rewardControl->Owner().ActiveSelf() ? _rewardControl->AnimateOut(0.0f) : 0.0f;

    UiGroup& back = *_back;
    FadeTarget backFade = FadeOf(back);
    Tweens::Kill(&back);
    Unscaled(Tweens::To(&back, backFade.alpha, backFade.setAlpha, 0.0f, Duration))
        .SetEase(FadeOutEase)
        .SetDelay(delay)
        .OnComplete([this, result] {
            // The box hangs under this screen's placement until here, so it goes back before the
            // screen is closed.
            GiveOrderBack();
            ScreenBase::Close(result);
        });
}

// Clears _box and _renderTexture on the way, which is how OnDestroy sees that nothing is left to
// return. A box destroyed meanwhile is skipped, while the camera and the texture are still let go.
void WellDoneScreen::GiveOrderBack() {
    if (TargetBox* box = _box.Get()) {
        Transform& transform = box->Owner().GetTransform();
        transform.SetParent(_baseOrderParent.Get(), false);
        transform.SetLocalPosition(Vector3(0.0f));
        transform.SetLocalScale(Vector3(1.0f));
        transform.SetLocalRotation(Quaternion());
        for (auto& [object, layer] : _baseOrderLayers)
            if (SceneObject* live = object.Get())
                live->SetLayer(layer);
    }
    _box = {};
    _baseOrderLayers.clear();
    if (Camera* camera = _orderCamera.Get()) {
        // Camera and view let go of the texture before it is released below.
        camera->SetEnabled(false);
        camera->SetTarget({});
    }
    if (UiTexture* render = _orderRender.Get())
        render->SetTexture({});
    if (TargetTexture* texture = _renderTexture.Get())
        Assets::Release(*texture);
    _renderTexture = {};
    if (_hasReward)
        RaiseCurrencies(false);
}

void WellDoneScreen::RaiseCurrencies(bool onTop) {
    if (auto* hud = ZorvTools::UI::HudManager::Instance())
        for (Currencies currency : {Currencies::Bucks, Currencies::Tickets})
            hud->GetCurrencyControl(static_cast<int>(currency)).SetOnTop(onTop);
}

void WellDoneScreen::OnBackButtonPressed(ZorvTools::IBackButtonPressedEventArgs& args) {
    if (RewardScreens::TakeBackButton(args, _rootGroup.Get(), _rewardControl.Get()))
        Close();
}

void WellDoneScreen::OnDestroy() {
    // A screen unloaded some other way still hands the order back.
    if (_box.Get() || _renderTexture.Get())
        GiveOrderBack();
    const Object* pieces[] = {_back.Get(), _itemTitle.Get(), _nextButton.Get(), _orderPlacement.Get()};
    for (const Object* piece : pieces)
        if (piece)
            Tweens::Kill(piece);
}
