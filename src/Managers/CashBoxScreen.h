#pragma once

#include "Engine/Scene/Component.h"

#include "Engine/Math/Vector.h"

#include <optional>
#include <string>

class Text;
class Transform;

/// The register's display of the change step: the order's total, what the customer paid and the change still to
/// give, in whole units shown with two decimals.
class CashBoxScreen : public Component {
public:
    /// Scale factor and seconds of the bounce of the change line.
    static constexpr float ChangeBounceScale = 1.2f;
    static constexpr float ChangeBounceTime = 0.2f;

    static void Describe(Fields<CashBoxScreen>& fields);

    /// A whole amount as the register shows it: "$ 12.00".
    static std::string FormatMoney(int amount);

    void Init(int total, int paid);
    /// Shows the change still to give and bounces it.
    void UpdateChange(int change);
    void BounceChange();

private:
    Ref<Transform> _changeRoot;
    Ref<Text> _total;
    Ref<Text> _paid;
    Ref<Text> _change;
    std::optional<Vector3> _changeScale;
};
