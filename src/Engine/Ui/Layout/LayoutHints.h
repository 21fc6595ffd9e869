#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/Layout/LayoutSource.h"

/// Overrides the sizes that an element's other components give layouts; a negative value overrides nothing. It
/// can also keep the element out of every layout.
class LayoutHints : public Component {
public:
    static void Describe(Fields<LayoutHints>& fields);

    /// Canvas units; negative for no override.
    void SetMinSize(Vector2 size);
    void SetPreferredSize(Vector2 size);
    /// Weights; negative for no override.
    void SetFlexible(Vector2 weights);
    bool IsLeftOut() const { return _leftOut; }
    void SetLeftOut(bool ignores);
    /// The overrides along axis 0 (x) or 1 (y).
    LayoutSizes SizesAlong(int axis) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    Vector2 _min{-1.0f};
    Vector2 _preferred{-1.0f};
    Vector2 _flexible{-1.0f};
    bool _leftOut = false;
};
