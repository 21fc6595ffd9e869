#pragma once

#include "UI/ComplexButton/ButtonContainerBase.h"

#include <functional>

namespace ZorvTools::UI {
class ZorvButton;
}

/// Goes on without any extra reward; outranks every other way while the result offers none.
class SkipRewardButtonContainer : public ButtonContainerBase {
public:
    static void Describe(Fields<SkipRewardButtonContainer>& fields);

    /// Tells whether the level flow holds a VIP visit, which may make the extra reward free; none means it holds
    /// none. Kept for the run.
    static void SetHoldsVipOrder(std::function<bool()> holdsVipOrder);

    bool Interactable() const override;
    void UpdatePriority(bool callback) override;

protected:
    void OnCreate() override;

private:
    void Use();

    Ref<ZorvTools::UI::ZorvButton> _button;
};
