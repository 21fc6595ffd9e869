#pragma once

#include "Engine/Ui/Layout/ContentFitter.h"
#include "Engine/Ui/Layout/LayoutHints.h"
#include "Engine/Ui/Text/Text.h"

#include <string>

namespace Quib::UI {

/// Caps the preferred size that a text gives layouts, and lets an optional fitter follow the capped size.
class MaxTextSize : public Component {
public:
    static void Describe(Fields<MaxTextSize>& fields);

    /// Canvas units; negative for no limit.
    float MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(float width);
    /// Canvas units; negative for no limit.
    float MaxHeight() const { return _maxHeight; }
    void SetMaxHeight(float height);
    /// Sets the layout hints (and the fitter's modes) from the text's preferred size and the limits.
    void Recalculate();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Text> _text;
    Ref<LayoutHints> _layoutElement;
    Ref<ContentFitter> _contentSizeFitter;
    float _maxWidth = -1;
    float _maxHeight = -1;
    std::string _oldValue;
};

} // namespace Quib::UI
