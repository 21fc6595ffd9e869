/*
 * Plays one phrase through its cycle: Show switches the object on, sets the text, pops it in and
 * lets the outline follow slightly later, while Hide animates both away and switches the object
 * off when the fade ends. The good and bad variants pick a random key and a colour and go through
 * Show, which schedules Hide itself when given a positive time. The outline's current colour is
 * kept in _outlineColor, shared by the two outline tweens.
 */
#include "UI/Announcers/Announcer.h"

#include "Engine/Math/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Framework/Localization/LocalizationHelper.h"
#include "UI/Fades/UiFades.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

using namespace ZorvTools::Extensions;

REGISTER_COMPONENT(Announcer, Component);

void Announcer::Describe(Fields<Announcer>& fields) {
    fields.Add("_text", &Announcer::_text);
    fields.Add("_localizedText", &Announcer::_localizedText);
    fields.Add("_outline", &Announcer::_outline);
    fields.Add("_goodOutlineColor", &Announcer::_goodOutlineColor);
    fields.Add("_badOutlineColor", &Announcer::_badOutlineColor);
    fields.Add("_good", &Announcer::_good);
    fields.Add("_bad", &Announcer::_bad);
}

void Announcer::OnCreate() {
    SetAlpha(*_text, 0);
    if (_outline) {
        // The authored width has to be read before the outline is flattened to 0, because Show
        // later grows the outline back to it.
        _outlineWidth = _outline->OutlineWidth();
        SetOutline(0, Color::Clear);
    }
}

void Announcer::OnDestroy() {
    if (::Text* outline = _outline.Get())
        Tweens::Kill(outline);
}

void Announcer::SetOutline(float width, Color color) {
    _outlineColor = color;
    _outline->SetOutline(width, color);
}

void Announcer::TweenOutline(float alpha, float width, float time, float delay, Ease ease) {
    Ref<Announcer> self = this;
    // Each tween changes one half of the outline and passes the other through at its current
    // value, so alpha and width can run together without undoing each other's progress.
    Tweens::To(
        _outline.Get(), [self] { return self->_outlineColor.a; },
        [self](float value) {
            Color faded = self->_outlineColor;
            faded.a = value;
            self->SetOutline(self->_outline->OutlineWidth(), faded);
        },
        alpha, time)
        .SetEase(ease)
        .SetDelay(delay)
        .SetId(_outline.Get());
    Tweens::To(
        _outline.Get(), [self] { return self->_outline->OutlineWidth(); },
        [self](float value) { self->SetOutline(value, self->_outlineColor); }, width, time)
        .SetEase(ease)
        .SetDelay(delay)
        .SetId(_outline.Get());
}

void Announcer::SetPhrase(const std::string& key) {
    if (LocalizedTextComponent* localized = _localizedText.Get()) {
        localized->SetText(key, true);
        return;
    }
    _text->SetText(key.empty() ? std::string() : LocalizationHelper::GetLocalizedString(key));
}

std::string Announcer::RandomKey(const std::vector<std::string>& keys) {
    if (keys.empty())
        return {};
    // Range leaves out its upper bound, so three keys give index 0, 1 or 2.
    return keys[static_cast<size_t>(Random::Shared().Range(0, int(keys.size())))];
}

void Announcer::Show(const std::string& key, float time, std::optional<Color> outlineColor) {
    Owner().SetActive(true);
    // A hide still waiting from an earlier phrase would cut the new one short.
    Quib::Extensions::TryKillCoroutine(this, _pendingHide);
    Tweens::Kill(_text.Get());

    SetPhrase(key);
    _text->GetTransform().SetLocalScale(Vector3(1));
    DOShowBounce(FadeOf(*_text), ShowTime, ShowMaxScale);

    if (_outline) {
        Color color = outlineColor.value_or(_goodOutlineColor);
        // The outline starts transparent in its final hue and only alpha is tweened to 1, so an
        // alpha given in outlineColor has no effect.
        color.a = 0;
        SetOutline(_outline->OutlineWidth(), color);
        TweenOutline(1.0f, _outlineWidth, OutlineTime, OutlineDelay, Ease::InQuad);
    }

    // The wait counts from the start of the pop-in: MomentTime gives 0.8 + 0.4 = 1.2 seconds,
    // while ShowGoodInfinite's -1 schedules nothing.
    if (time > 0)
        _pendingHide = Quib::Extensions::Delayed(
            *this, [this] { Hide(); }, time + ShowTime);
}

void Announcer::ShowGood() {
    Show(RandomKey(_good), MomentTime, _goodOutlineColor);
}

void Announcer::ShowGoodInfinite() {
    Show(RandomKey(_good), -1, _goodOutlineColor);
}

void Announcer::ShowBad() {
    Show(RandomKey(_bad), MomentTime, _badOutlineColor);
}

void Announcer::Hide() {
    Ref<SceneObject> owner = &Owner();
    auto [fade, scale] = DOHideBounce(FadeOf(*_text), HideTime);
    // The object stays active until the fade is over, as switching it off earlier would cut the
    // animation; the Ref covers an owner destroyed meanwhile.
    fade.OnComplete([owner] {
        if (SceneObject* live = owner.Get())
            live->SetActive(false);
    });
    if (_outline) {
        TweenOutline(0.0f, 0.0f, HideTime, 0.0f, Ease::OutQuad);
    }
}

void Announcer::SetupPositionOverride(bool enable, Vector2 positionOffset) {
    auto* rect = dynamic_cast<UiRect*>(&GetTransform());
    // Only a UiRect has an anchored position, so on a plain transform the call does nothing.
    if (!rect)
        return;
    if (enable) {
        _oldPosition = rect->AnchoredPosition();
        rect->SetAnchoredPosition(positionOffset);
    } else {
        rect->SetAnchoredPosition(_oldPosition);
    }
}
