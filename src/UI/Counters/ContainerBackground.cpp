/*
 * Plays the bounce tweens of the panel and switches its object on before a show and off, or
 * destroys it, after a hide. Both animations target the same group, so each first kills whatever
 * still runs on it. _group must be set before either is called.
 */
#include "UI/Counters/ContainerBackground.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "UI/Fades/UiFades.h"

REGISTER_COMPONENT(ContainerBackground, Component);

namespace {

constexpr float ShowMaxScale = 1.2f;
constexpr float HideMaxScale = 1.1f;

} // namespace

void ContainerBackground::Describe(Fields<ContainerBackground>& fields) {
    fields.Add("_group", &ContainerBackground::_group);
    fields.Add("_destroyAfterHide", &ContainerBackground::_destroyAfterHide);
}

void ContainerBackground::Show(float delay) {
    UiGroup& group = *_group;
    Tweens::Kill(&group);
    Owner().SetActive(true);
    // An earlier hide may have left the group shrunk, so the bounce starts from full scale.
    group.GetTransform().SetLocalScale(Vector3(1));
    ZorvTools::Extensions::DOShowBounce(FadeOf(group), ShowDuration, ShowMaxScale, delay);
}

void ContainerBackground::Hide(float delay, std::function<void()> callback) {
    UiGroup& group = *_group;
    Tweens::Kill(&group);
    auto [fade, shrink] = ZorvTools::Extensions::DOHideBounce(FadeOf(group), HideDuration, HideMaxScale, delay);
    // The panel may be gone when the tween ends, so it is looked up again then; the callback runs
    // whether or not it is found.
    Ref<ContainerBackground> self = this;
    shrink.OnComplete([self, callback = std::move(callback)] {
        if (ContainerBackground* background = self.Get()) {
            if (background->_destroyAfterHide)
                ::Destroy(background->Owner());
            else
                background->Owner().SetActive(false);
        }
        if (callback)
            callback();
    });
}

void ContainerBackground::HideImmediate() {
    Owner().SetActive(false);
}

// The tweens act on the group and must not outlive this panel.
void ContainerBackground::OnDestroy() {
    if (UiGroup* group = _group.Get())
        Tweens::Kill(group);
}
