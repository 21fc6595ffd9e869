/*
 * Counts by tweening the value itself, so a new count starts from the number reached so far.
 */
#include "Framework/UI/UiIntTextValue.h"

#include "Engine/Tween/Tweens.h"

namespace ZorvTools::UI {

REGISTER_COMPONENT(UiTextValue<int>, Component);
REGISTER_COMPONENT(UiIntTextValue, UiTextValue<int>);

void UiIntTextValue::StopCount() {
    _tweener.Kill();
    _tweener = {};
}

void UiIntTextValue::AnimateTo(int value, float duration) {
    // The old tween must end first, or both would write the value in turn.
    StopCount();
    _tweener = Tweens::To(
                   this, [this] { return Value(); }, [this](int counted) { SetValue(counted); }, value, duration)
                   .SetEase(Ease::OutQuint)
                   .SetUpdate(true)
                   .OnComplete([this] { _tweener = {}; });
}

} // namespace ZorvTools::UI
