#include "UI/Gifts/OrdersCategoryGiftControl.h"

#include "Data/Orders/CategoryNames.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/Text/Text.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(OrdersCategoryGiftControl, Component);

namespace {
/// Seconds.
constexpr float AfterFill = 0.3f;
constexpr float PulseUp = 0.22f;
constexpr float PulseBack = 0.15f;
} // namespace

void OrdersCategoryGiftControl::Describe(Fields<OrdersCategoryGiftControl>& fields) {
    fields.Add("_fill", &OrdersCategoryGiftControl::_fill);
    fields.Add("_giftProgressValue", &OrdersCategoryGiftControl::_giftProgressValue);
    fields.Add("_settingText", &OrdersCategoryGiftControl::_settingText);
}

void OrdersCategoryGiftControl::SetOrdersCategory(OrdersCategory category) {
    _settingsName = CategoryNames::GetLocalizedNameFor(category);
}

void OrdersCategoryGiftControl::SetProgress(float progress) {
    _progress = std::clamp(progress, 0.0f, 1.0f);
    if (UiImage* fill = _fill.Get())
        fill->SetFillFraction(_progress);
    if (Text* text = _giftProgressValue.Get())
        text->SetText(std::to_string(static_cast<int>(std::floor(_progress * 100.0f + 1e-4f))) + "%");
}

void OrdersCategoryGiftControl::SetProgressWithAnimation(float giftProgress, float delay, float duration,
                                                         std::function<void()> callback) {
    float target = std::clamp(giftProgress, 0.0f, 1.0f);
    Tweens::Kill(this);
    Sequence sequence = Sequence::Create();
    if (delay > 0)
        sequence.AppendInterval(delay);
    sequence.Append(Tweens::To(
        this, [this] { return _progress; }, [this](float value) { SetProgress(value); }, target, duration));
    if (target >= 1.0f)
        sequence.AppendCallback([this] { ShowCompleteFx(); });
    sequence.AppendInterval(AfterFill);
    if (callback)
        sequence.AppendCallback(std::move(callback));
    sequence.SetEase(Ease::OutQuad).SetId(this).SetUpdate(true);
}

void OrdersCategoryGiftControl::ShowCompleteFx() {
    if (Text* name = _settingText.Get(); name && !_settingsName.empty())
        name->SetText(_settingsName);
    Transform& transform = GetTransform();
    transform.SetLocalScale(Vector3(1.3f));
    Sequence pulse = Sequence::Create();
    pulse.Append(TweenScale(transform, 0.9f, PulseUp).SetEase(Ease::InOutQuad));
    pulse.Append(TweenScale(transform, 1.0f, PulseBack).SetEase(Ease::InOutQuad));
    pulse.SetId(this).SetUpdate(true);
}

void OrdersCategoryGiftControl::OnDestroy() {
    Tweens::Kill(this);
}
