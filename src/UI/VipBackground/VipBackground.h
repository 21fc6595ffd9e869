#pragma once

#include "Engine/Scene/Component.h"

class UiGroup;

/// The purple backdrop behind a VIP offer; fades as a whole through its group.
class VipBackground : public Component {
public:
    static void Describe(Fields<VipBackground>& fields);

    /// 0..1.
    float Opacity() const;
    void SetOpacity(float opacity);

    /// Seconds, unscaled.
    void Show(float duration, float delay = 0.0f);
    void Hide(float duration, float delay = 0.0f);
    void HideImmediate();
    /// Whether the last call asked for it to be seen.
    bool ShouldBeVisible() const { return _shouldVisible; }

protected:
    void OnDestroy() override;

private:
    Ref<UiGroup> _group;
    bool _shouldVisible = false;
};
