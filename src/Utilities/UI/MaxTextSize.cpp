/*
 * Limits a text's preferred size and passes the result to the layout hints. OnUpdate compares the
 * text with the last value seen and recalculates only on a difference, while the limit setters
 * recalculate at once. A change that alters the preferred size but not the string needs a call to
 * Recalculate.
 */
#include "Utilities/UI/MaxTextSize.h"

#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Quib::UI {

REGISTER_COMPONENT(MaxTextSize, Component);

void MaxTextSize::Describe(Fields<MaxTextSize>& fields) {
    fields.Add("_text", &MaxTextSize::_text);
    fields.Add("_layoutElement", &MaxTextSize::_layoutElement);
    fields.Add("_contentSizeFitter", &MaxTextSize::_contentSizeFitter);
    fields.Add("_maxWidth", &MaxTextSize::_maxWidth);
    fields.Add("_maxHeight", &MaxTextSize::_maxHeight);
    fields.Hidden("_oldValue", &MaxTextSize::_oldValue);
}

// Text and hints are added to this object when absent, but references that are already set keep
// pointing where they did. The fitter is optional and is not created.
void MaxTextSize::OnCreate() {
    if (!Owner().GetComponent<Text>())
        Owner().AddComponent<Text>();
    if (!Owner().GetComponent<LayoutHints>())
        Owner().AddComponent<LayoutHints>();
    if (!_text.Get())
        _text = Owner().GetComponent<Text>();
    if (!_layoutElement.Get())
        _layoutElement = Owner().GetComponent<LayoutHints>();
}

void MaxTextSize::SetMaxWidth(float width) {
    _maxWidth = width;
    Recalculate();
}

void MaxTextSize::SetMaxHeight(float height) {
    _maxHeight = height;
    Recalculate();
}

void MaxTextSize::OnUpdate() {
    const Text* text = _text.Get();
    if (text && text->GetText() != _oldValue) {
        _oldValue = text->GetText();
        Recalculate();
    }
}

void MaxTextSize::Recalculate() {
    Text* text = _text.Get();
    LayoutHints* hints = _layoutElement.Get();
    if (!text || !hints)
        return;
    const Vector2 wanted = text->PreferredSize();
    const float limits[2] = {_maxWidth, _maxHeight};
    Vector2 preferred(-1.0f);
    // With a width limit of 200, a wanted width of 350 gives 200 and one of 120 stays 120. A limit
    // of 0 still counts as a limit; a negative one leaves -1 in the hints and sets the fitter's
    // axis to Nothing.
    for (int axis = 0; axis < 2; ++axis) {
        const bool limited = limits[axis] >= 0;
        if (limited)
            preferred[axis] = std::min(wanted[axis], limits[axis]);
        if (ContentFitter* fitter = _contentSizeFitter.Get())
            fitter->SetFit(axis, limited ? FitTo::Preferred : FitTo::Nothing);
    }
    hints->SetPreferredSize(preferred);
}

} // namespace Quib::UI
