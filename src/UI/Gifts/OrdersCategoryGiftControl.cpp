/*
 * Clones the gift view of an orders category into this control, drives its fill and percentage
 * text, and celebrates when an animated fill reaches 1. SetOrdersCategory comes first, since it
 * supplies both the gift and the name revealed later. SetProgressWithAnimation then runs the fill
 * through ShowProgress and calls ShowCompleteFx at its end, whose pulse finally lets OnUpdate turn
 * the model. The sequences carry this control as their id, so a new animated fill or destruction
 * stops them together.
 */
#include "UI/Gifts/OrdersCategoryGiftControl.h"

#include "Data/Feedbacks/FeedbacksLibrary.h"
#include "Data/Orders/CategoryNames.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/System/Log.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "UI/Fades/UiFades.h"
#include "UI/Hud/QuillHudManager.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(OrdersCategoryGiftControl, Component);

namespace {

// Shorter than the 0.52 s pulse (0.15 + 0.22 + 0.15), so the caller's callback arrives while a
// full gift is still pulsing.
constexpr float AfterFillWait = 0.3f; ///< seconds
constexpr float NameFadeOut = 0.1f; ///< seconds
constexpr float NameFadeIn = 0.3f; ///< seconds
constexpr float NameStartScale = 0.8f;
constexpr float NameGrowDuration = 0.4f; ///< seconds
constexpr float BlinkHalf = 0.15f; ///< seconds
constexpr float PulseUp = 1.4f;
constexpr float PulseUpDuration = 0.15f; ///< seconds
constexpr float PulseDown = 0.9f;
constexpr float PulseDownDuration = 0.22f; ///< seconds
constexpr float PulseBackDuration = 0.15f; ///< seconds

/// Tweens a rectangle's size, keeping its anchors.
Tween TweenSize(const Object& id, UiRect& rect, Vector2 size, float seconds) {
    Ref<UiRect> held = &rect;
    return Tweens::To(
        &id, [held] { return held ? held->SizeDelta() : Vector2(0); },
        [held](Vector2 value) {
            if (UiRect* live = held.Get())
                live->SetSizeDelta(value);
        },
        size, seconds);
}

} // namespace

void OrdersCategoryGiftControl::Describe(Fields<OrdersCategoryGiftControl>& fields) {
    fields.Add("_giftProgressValue", &OrdersCategoryGiftControl::_giftProgressValue);
    fields.Add("_settingText", &OrdersCategoryGiftControl::_settingText);
    fields.Add("_angularSpeed", &OrdersCategoryGiftControl::_angularSpeed);
    fields.Add("_defaultGift", &OrdersCategoryGiftControl::_defaultGift);
    fields.Add("_gifts", &OrdersCategoryGiftControl::_gifts);
}

void OrdersCategoryGiftControl::SetOrdersCategory(OrdersCategory category) {
    _settingsName = CategoryNames::GetLocalizedNameFor(category);
    const Ui3dGiftView* original = nullptr;
    // The emptiness check also protects the clamp, whose upper limit would be -1 for an empty
    // list. Numbers outside the list take the nearest slot: with 4 slots, category 6 uses slot 3.
    // The default gift therefore serves only an empty slot or an empty list.
    if (!_gifts.empty())
        original = _gifts[size_t(std::clamp(int(category), 0, int(_gifts.size()) - 1))].Get();
    if (!original) {
        original = _defaultGift.Get();
        Log::Warning("Failed to get gift view of '{}'", EnumNames::NameOf(typeid(OrdersCategory), int64_t(category)));
    }
    // With no gift to clone, the previous one stays in place, though the name to reveal has
    // already changed.
    if (!original)
        return;
    if (Ui3dGiftView* previous = _gift.Get())
        ::Destroy(previous->Owner());
    // The clone becomes a child of this control, and the anchors from 0 to 1 with no extra size
    // stretch it over the whole parent rectangle, whatever layout the template had.
    Ui3dGiftView& gift = World::Current().Clone(*original, ClonePlacement{.parent = &GetTransform()});
    gift.GetTransform().SetLocalScale(Vector3(1));
    UiRect& rect = gift.Frame();
    rect.SetAnchors(Vector2(0), Vector2(1));
    rect.SetSizeDelta(Vector2(0));
    rect.SetAnchoredPosition(Vector2(0));
    _gift = &gift;
    // A new gift stands still until its own celebration has finished, even if the previous one was
    // turning.
    _isTurning = false;
}

float OrdersCategoryGiftControl::Progress() const {
    return _gift ? _gift->Progress() : 0.0f;
}

void OrdersCategoryGiftControl::SetProgress(float progress) {
    ShowProgress(Clamp(progress, 0.0f, 1.0f));
}

void OrdersCategoryGiftControl::ShowProgress(float progress) {
    if (Ui3dGiftView* gift = _gift.Get())
        gift->SetProgress(progress);
    // Rounding down keeps 100 for a gift that is really full: 0.999 shows 99.
    if (ZorvTools::UI::UiIntTextValue* text = _giftProgressValue.Get())
        text->SetValue(int(std::floor(progress * 100)));
}

void OrdersCategoryGiftControl::SetProgressWithAnimation(float giftProgress, float delay, float duration,
                                                         std::function<void()> callback) {
    // Ends an earlier fill together with any celebration still playing. The new fill then starts
    // from the progress the gift shows at that moment, without jumping back.
    Tweens::Kill(this);
    const float target = Clamp(giftProgress, 0.0f, 1.0f);
    Ref<OrdersCategoryGiftControl> self = this;
    Sequence sequence = Sequence::Create();
    sequence.SetId(this);
    if (delay > 0)
        sequence.AppendInterval(delay);
    sequence.Append(Tweens::To(
                        this, [self] { return self ? self->Progress() : 0.0f; },
                        [self](float value) {
                            if (OrdersCategoryGiftControl* live = self.Get())
                                live->ShowProgress(value);
                        },
                        target, duration)
                        .SetEase(Ease::OutQuad));
    // The celebration is placed right after the fill, and the wait follows in either case. With a
    // delay of 0.5 and a duration of 1, it starts at 1.5 s and callback comes at 1.8 s.
    if (target >= 1)
        sequence.AppendCallback([self] {
            if (OrdersCategoryGiftControl* live = self.Get())
                live->ShowCompleteFx();
        });
    sequence.AppendInterval(AfterFillWait);
    if (callback)
        sequence.AppendCallback(std::move(callback));
}

void OrdersCategoryGiftControl::ShowCompleteFx() {
    if (::Text* name = _settingText.Get(); name && !_settingsName.empty()) {
        Ref<::Text> held = name;
        // Copied because SetOrdersCategory may replace the name before the fade-out ends.
        const std::string revealed = _settingsName;
        Sequence reveal = Sequence::Create();
        reveal.SetId(this);
        reveal.Append(ZorvTools::Extensions::DOFade(FadeOf(*name), 0, NameFadeOut));
        // The text changes while its alpha is 0, so the swap isn't seen.
        reveal.AppendCallback([held, revealed] {
            if (::Text* live = held.Get())
                live->SetText(revealed);
        });
        reveal.Append(ZorvTools::Extensions::DOFade(FadeOf(*name), 1, NameFadeIn));
        // Inserted at 0.1 s, when the fade-out ends, so the name grows from 0.8 while it fades in.
        // The growth takes 0.4 s and settles 0.1 s after the fade-in.
        reveal.InsertCallback(NameFadeOut, [held] {
            if (::Text* live = held.Get()) {
                live->GetTransform().SetLocalScale(Vector3(NameStartScale));
                TweenScale(live->GetTransform(), 1.0f, NameGrowDuration).SetEase(Ease::OutBack);
            }
        });
    }
    Ui3dGiftView* gift = _gift.Get();
    if (gift) {
        // A gift whose top bound is below 1 would stay partly uncoloured at full progress; with
        // 0.9, for instance, the top tenth would keep the inactive colour.
        gift->SetTopBound(1);
        gift->SetProgress(1);
        Ref<Ui3dGiftView> heldGift = gift;
        // Builds one half of the blink: the overlay rises to 1 and falls back to 0, 0.15 s each
        // way.
        auto overlay = [heldGift](float end, float seconds) {
            return Tweens::To(
                heldGift.Get(), [heldGift] { return heldGift ? heldGift->OverlayIntensity() : 0.0f; },
                [heldGift](float value) {
                    if (Ui3dGiftView* live = heldGift.Get())
                        live->SetOverlayIntensity(value);
                },
                end, seconds);
        };
        Sequence blink = Sequence::Create();
        blink.SetId(this);
        blink.Append(overlay(1, BlinkHalf).SetEase(Ease::OutSine));
        blink.Append(overlay(0, BlinkHalf).SetEase(Ease::InSine));
    }
    if (QuillHudManager* hud = QuillHudManager::Instance())
        if (::Confetti* confetti = hud->GetConfetti())
            confetti->Show();
    if (gift) {
        UiRect& rect = gift->Frame();
        // The actual size and the size delta are both read before the pulse starts changing them.
        // The steps add a share of the actual size to the delta, as a stretched rectangle's delta
        // may be 0: at 200 wide, the first step adds 80 for 280 (1.4 times), the second takes off
        // 20 for 180 (0.9 times), and the last restores the layout.
        const Vector2 size = rect.GetRect().Size();
        const Vector2 delta = rect.SizeDelta();
        Ref<OrdersCategoryGiftControl> self = this;
        Sequence pulse = Sequence::Create();
        pulse.SetId(this);
        pulse.Append(TweenSize(*this, rect, delta + size * (PulseUp - 1), PulseUpDuration).SetEase(Ease::OutExpo));
        pulse.Append(
            TweenSize(*this, rect, delta + size * (PulseDown - 1), PulseDownDuration).SetEase(Ease::InOutQuad));
        pulse.Append(TweenSize(*this, rect, delta, PulseBackDuration).SetEase(Ease::InOutQuad));
        // Turning waits for the pulse to end, and a pulse killed midway leaves the gift still.
        pulse.AppendCallback([self] {
            if (OrdersCategoryGiftControl* live = self.Get())
                live->_isTurning = true;
        });
    }
    if (const FeedbacksLibrary* feedbacks = FeedbacksLibrary::Instance())
        feedbacks->Cheers().Play();
}

void OrdersCategoryGiftControl::OnUpdate() {
    if (!_isTurning)
        return;
    Ui3dGiftView* gift = _gift.Get();
    Transform* model = gift ? gift->GiftObjectTransform() : nullptr;
    // Unscaled time keeps the speed independent of the game's time scale. At 90 degrees per second
    // a frame of 1/60 s turns the model by 1.5 degrees, a full turn in 4 s.
    if (model)
        model->Rotate(Vector3(0, _angularSpeed * float(Time::UnscaledDelta()), 0), Space::Self);
}

void OrdersCategoryGiftControl::OnDestroy() {
    Tweens::Kill(this);
}
