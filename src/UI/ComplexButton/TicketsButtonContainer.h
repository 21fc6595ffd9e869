/*
 * Declares a button container that pays with tickets and keeps its rank in step with their
 * balance.
 */
#pragma once

#include "UI/ComplexButton/ButtonContainerBase.h"

namespace ZorvTools::UI {
class ZorvButton;
}

/// Claims the reward by spending one ticket; shown only while the player has one.
class TicketsButtonContainer : public ButtonContainerBase {
public:
    static void Describe(Fields<TicketsButtonContainer>& fields);

    bool Interactable() const override;
    void Initialize(const std::string& placement) override { _placement = placement; }
    void UpdatePriority(bool callback) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Use();
    // Only currency is used; the remaining parameters match the event's signature.
    void OnCurrencyChanged(int currency, int newValue, int delta, const std::string& placement);

    Ref<ZorvTools::UI::ZorvButton> _button;
    // Stored by Initialize for the ticket spending in Use; empty until then.
    std::string _placement;
};
