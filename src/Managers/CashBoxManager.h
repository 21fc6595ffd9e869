#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

#include <cstdint>
#include <span>

class CashBoxScreen;
class CashBoxTable;
class CashTargetBox;
class Item;

/// The register of the change step, the component of the "CashBox" object: it lays the banknotes out on the money
/// table, works out what the customer pays with, lets only banknotes that fit the change go into the change box,
/// and tells the level flow when the change is complete. One object serves every payment.
class CashBoxManager : public Component {
public:
    /// Upward impulse given to a refused banknote, newton seconds.
    static constexpr float WrongBanknoteJumpForce = 50;
    /// Scale factor and seconds of a refused banknote's bounce.
    static constexpr float WrongBanknoteBounceScale = 1.1f;
    static constexpr float WrongBanknoteBounceTime = 0.2f;

    static void Describe(Fields<CashBoxManager>& fields);

    /// The change is complete; gives the change collected beyond what was due.
    Event<int> TargetCompleted;

    CashBoxTable* Table() const { return _table.Get(); }
    CashTargetBox* Box() const { return _box.Get(); }
    /// The change of the current payment.
    int Target() const { return _target; }

    /// Shows the register and sets up one payment of total whole units.
    void Prepare(int total);
    /// The note value, or the smallest multiple of a smaller note, that the customer pays total with; always above
    /// total. notes are ascending and positive.
    static int CalculatePaidValue(int total, std::span<const int32_t> notes);
    /// With the designer's notes.
    static int CalculatePaidValue(int total);
    /// Destroys every banknote of the money table and puts the register away until the next payment.
    void Disable();
    /// Whether a tapped banknote fits the change still to give.
    bool MoneyTapStatement(Item& banknote);
    void OnMoneyTapStatementFailed(Item& banknote);
    void OnBoxCollectedValueChanged(int changeLeft);
    void OnBoxTargetCompleted();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _scaleSaved = false;
    Vector3 _moneyInitialScale{1};
    Vector3 _moneyBounceScale{1};
    Ref<CashBoxTable> _table;
    Ref<CashTargetBox> _box;
    Ref<CashBoxScreen> _screen;
    int _target = 0;
};
