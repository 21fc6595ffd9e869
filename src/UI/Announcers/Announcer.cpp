#include "UI/Announcers/Announcer.h"

#include "Engine/Math/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/UiGroup.h"
#include "Framework/Localization/LocalizationHelper.h"
#include "Framework/Localization/LocalizedTextExtensions.h"

REGISTER_COMPONENT(Announcer, Component);

namespace {
/// Seconds.
constexpr float ShowDuration = 0.35f;
constexpr float HideDuration = 0.25f;
} // namespace

void Announcer::Describe(Fields<Announcer>& fields) {
    fields.Add("_group", &Announcer::_group);
    fields.Add("_text", &Announcer::_text);
    fields.Add("_good", &Announcer::_good);
}

void Announcer::ShowGoodInfinite() {
    _isShown = true;
    Owner().SetActive(true);
    if (Text* text = _text.Get(); text && !_good.empty()) {
        const std::string& key = _good[size_t(Random::Shared().Range(0, int(_good.size())))];
        text->SetText(ToLocalizedUpper(LocalizationHelper::GetLocalizedString(key), true));
    }
    Tweens::Kill(this);
    Transform& transform = GetTransform();
    transform.SetLocalScale(Vector3(0.3f));
    TweenScale(transform, 1.0f, ShowDuration).SetEase(Ease::OutBack).SetUpdate(true);
    if (UiGroup* group = _group.Get()) {
        group->SetAlpha(0.0f);
        Tweens::To(
            this, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.0f, ShowDuration)
            .SetUpdate(true);
    }
}

void Announcer::Hide(float delay) {
    _isShown = false;
    Tweens::Kill(this);
    UiGroup* group = _group.Get();
    if (!group) {
        Owner().SetActive(false);
        return;
    }
    Tweens::To(
        this, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.0f, HideDuration)
        .SetDelay(delay)
        .SetUpdate(true)
        .OnComplete([this] {
            if (!_isShown)
                Owner().SetActive(false);
        });
}

void Announcer::OnDestroy() {
    Tweens::Kill(this);
    Tweens::Kill(&GetTransform());
}
