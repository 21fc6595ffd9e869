#pragma once

#include "Engine/Scene/Component.h"

namespace ZorvTools::UI {
class ZorvButton;
}

/// Opens the publisher's support page when its button is clicked.
class SupportButtonModule : public Component {
public:
    static void Describe(Fields<SupportButtonModule>& fields);

protected:
    /// Takes the button on the same object when none is set.
    void OnCreate() override;

private:
    void OpenSupport();

    Ref<ZorvTools::UI::ZorvButton> _button;
};
