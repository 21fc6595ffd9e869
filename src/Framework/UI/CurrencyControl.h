#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Framework/Components/ICurrency.h"
#include "Framework/UI/UiIntTextValue.h"

namespace ZorvTools::UI {

/// The counter of one currency on the heads-up display: its icon and amount, optionally hidden at 0 or less.
class CurrencyControl : public Component {
public:
    static void Describe(Fields<CurrencyControl>& fields);

    Ref<UiImage> Image() const { return _icon; }
    Ref<UiRect> Root() const { return _root; }
    /// The control's own rectangle, cached on creation.
    Ref<UiRect> RectTransform() const { return _rectTransform; }
    /// The counter's button's click listeners; the button must be set.
    Event<>& OnClick() const { return _button->Clicked; }
    /// Whether the counter's button takes presses; the button must be set.
    bool Interactable() const { return _button->Interactable(); }
    void SetInteractable(bool interactable) { _button->SetInteractable(interactable); }

    /// Shows currency's icon and value at once, stopping any running count or pending hide.
    void Init(const ZorvTools::ICurrency& currency, int value);
    /// Counts to value over duration seconds (at once for 0 or less), showing the control first when it hides
    /// at 0 and hiding it duration seconds later when value is 0 or less.
    void SetValueTo(int value, float duration = 0.0f);
    /// Lifts the child canvas above screens (onTop) or puts it back to its usual sorting order.
    void SetOnTop(bool onTop);

protected:
    void OnCreate() override;

private:
    /// Sets the value at once and forgets any running count and pending hide, so neither overrides it later.
    void ShowNow(int value);

    Ref<UiImage> _icon;
    Ref<UiIntTextValue> _value;
    Ref<UiRect> _root;
    Ref<Button> _button;
    bool _hideIfNone = false;
    Ref<Canvas> _childCanvas;
    int _defaultSorting = 50;
    int _onTopSorting = 100;
    Ref<UiRect> _rectTransform;
    RoutineHandle _pendingHide;
};

} // namespace ZorvTools::UI
