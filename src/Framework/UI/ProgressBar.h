#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/UiGroup.h"

namespace ZorvTools::UI {

/// A bar showing a fraction 0..1 through a filled image and a percentage text, each optional.
class ProgressBar : public Component {
public:
    static void Describe(Fields<ProgressBar>& fields);

    float Value() const { return _value; }
    /// Clamps to 0..1, stores, refreshes the fill and the text, then raises OnValueChanged.
    void SetValue(float value);
    /// The group's alpha, or 1 without a group.
    virtual float Alpha() const;
    /// Sets the group's alpha; nothing without a group.
    virtual void SetAlpha(float alpha);
    /// The bar's own rectangle, or empty when it has none.
    virtual Ref<UiRect> RectTransform() const;

    /// The stored value, after each write.
    Event<float> OnValueChanged;

private:
    Ref<UiGroup> _group;
    Ref<UiImage> _fill;
    Ref<::Text> _text;
    float _value = 0.0f;
};

} // namespace ZorvTools::UI
