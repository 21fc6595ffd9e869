#pragma once

#include "Engine/Core/Event.h"
#include "Items/Boxes/BaseBox.h"

/// The change box: it takes any number of the banknotes it is given, counts their values and completes once the
/// change is given. It wakes again for every payment.
class CashTargetBox : public BaseBox {
public:
    /// Horizontal speed at which a caught banknote is pulled in, units per second.
    static constexpr float BanknoteSuckSpeed = 6;

    static void Describe(Fields<CashTargetBox>& fields);

    /// Raised after each collected banknote with the change still to give.
    Event<int> ValueChanged;

    int TargetValue() const { return _targetValue; }
    void SetTargetValue(int value) { _targetValue = value; }
    int CollectedValue() const { return _collectedValue; }
    void SetCollectedValue(int value) { _collectedValue = value; }
    int ValueLeft() const { return _targetValue - _collectedValue; }

    /// The banknotes it accepts; the collected value starts again at 0.
    void InitWith(std::vector<Ref<Item>> banknotes) override;
    /// Any banknote of an accepted kind, however many of it came before, while the change is not complete.
    bool IsCollectibleItem(Item& item) override;
    /// Completes by value only: units of banknotes never complete the box.
    void OnItemCollected(Item& banknote) override;
    /// Pulls the banknote towards the box in the x-y plane.
    void SuckItemIn() override;

    /// The banknote's value; 0 for a good without one.
    static int ValueOf(const Item& banknote);

private:
    int _targetValue = 0;
    int _collectedValue = 0;
};
