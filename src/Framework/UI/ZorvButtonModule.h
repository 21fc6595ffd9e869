#pragma once

#include "Framework/UI/ZorvButton.h"

namespace ZorvTools::UI {

/// The base of behaviours added to a button on the same object; it binds to that button at the latest when first
/// enabled.
class ZorvButtonModule : public Component {
public:
    static void Describe(Fields<ZorvButtonModule>& fields);

    Ref<ZorvButton> Button() const { return button; }
    /// Binds to the button on the module's object unless bound already; logs an error when there is none.
    void TryAssignButton();
    /// Binds as when the module is first set up.
    virtual void Reset() { TryAssignButton(); }

protected:
    void OnEnable() override;

    Ref<ZorvButton> button;
};

} // namespace ZorvTools::UI
