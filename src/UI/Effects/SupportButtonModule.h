#pragma once

#include "Framework/UI/ZorvButton.h"

/// Opens the publisher's support page when its button is clicked.
class SupportButtonModule : public Component {
public:
    static void Describe(Fields<SupportButtonModule>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();

    /// The button on the module's own object when left empty.
    Ref<ZorvTools::UI::ZorvButton> _button;
};
